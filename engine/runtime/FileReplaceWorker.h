#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/Files.h"

namespace engine {

// Finishes staged file replaces (Files::StageReplace) on one long-lived worker thread, so that the
// thread that staged them pays only for writing the bytes, not for the syncs and the rename.
// Replaces finish in the order they were submitted. A replace still waiting to start is dropped
// when a newer one of the same target arrives (its temporary is removed): one replace is in
// flight, the newest wins, and the dropped one counts as finished with the newer one's outcome.
// Each submitted replace counts as a running worker (Workers) until it has finished.
//
// Submitting allocates nothing once the worker runs and the buffers have grown to the sizes used.
// A process forked while replaces are in flight leaves them to the parent; the child starts its
// own worker at its first submit.
namespace FileReplaceWorker {

// Identifies a submitted replace; 0 is none.
using Ticket = std::uint64_t;

// Takes over `staged` (left empty, holding spare buffers in exchange). Call from one thread only.
Ticket Submit(Files::StagedReplace& staged);

// Hands over the temporary the worker made ahead of time for the next replace of a file in
// `path`'s folder (Files::PrepareReplace), so that staging does not create one; `staged` must be
// empty. False, leaving `staged` alone, when there is none for that folder.
bool TakePrepared(std::string_view path, Files::StagedReplace& staged);

enum class Outcome { Pending, Durable, Failed };
// Durable once the target holds this replace's bytes, synced, or the bytes of the newer replace
// of the same target that superseded it; Failed when that replace failed.
Outcome Query(Ticket ticket);

// Whether a replace of `target` has been submitted and not finished yet. Once false, the file
// holds the last submitted bytes (or its replace failed): a load can look at it without waiting
// for replaces of other files.
bool Pending(std::string_view target);

// Blocks until every replace submitted so far has finished or `timeout` has passed; true when
// they have.
bool WaitAll(std::chrono::milliseconds timeout = std::chrono::minutes(1));

// The oldest failure not taken yet (the error text), in the order they happened.
bool TakeFailure(std::string& error);

}  // namespace FileReplaceWorker
}  // namespace engine
