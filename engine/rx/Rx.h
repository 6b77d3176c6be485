#pragma once
// The reactive-streams library: subjects, observables with their operators, timers, disposables.
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Scheduler.h"
#include "engine/rx/Subject.h"
