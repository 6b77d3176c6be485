# Writes OUT as one X(field) line per delegate field of the bus, read from the bus parts that
# game/framework/GameEvent.h composes, so that tests can walk the whole bus.
file(READ "${SOURCE_DIR}/game/framework/GameEvent.h" aggregate)
string(REGEX MATCHALL "#include \"game/[A-Za-z/]+Events\\.h\"" includes "${aggregate}")
set(lines "// Generated from the bus parts; do not edit.\n")
foreach(include IN LISTS includes)
  string(REGEX REPLACE "#include \"([^\"]+)\"" "\\1" part "${include}")
  file(READ "${SOURCE_DIR}/${part}" text)
  # Comments may hold semicolons and angle brackets; drop them before matching declarations.
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REPLACE "\n" " " text "${text}")
  string(REGEX MATCHALL "engine::Delegate<[^;]*> +[A-Za-z_][A-Za-z_0-9]*;" declarations "${text}")
  # The closing semicolons split the matches into list elements of their own.
  foreach(declaration IN LISTS declarations)
    if(declaration MATCHES "> +([A-Za-z_][A-Za-z_0-9]*)$")
      string(APPEND lines "X(${CMAKE_MATCH_1})\n")
    endif()
  endforeach()
endforeach()
file(WRITE "${OUT}" "${lines}")
