// Sound effects made on a thread of their own while start-up goes on: the effect table, then the voices the
// game object keeps. The jobs run one after the other in the order given, so the sounds are made in the same
// order as on the caller's thread. Until FinishLoadingSounds returns, only that thread touches what the jobs
// fill. What the jobs would say (a file that cannot be read, a message box) is kept and said by
// FinishLoadingSounds, in order. Without a thread to be had, a job runs at once.
#pragma once
#include <functional>

// Gives a job to the thread; its number, counted from 0 until the jobs are next waited for.
size_t LoadSoundsAside(std::function<void()> job);
// Whether jobs given now run on the thread (until they are waited for).
bool SoundsLoadingAside();
// Waits for every job given so far, then says what they kept to say, in order; leaves out what the jobs for
// which `unsaid` answers true kept to say (jobs whose sounds go unused). Files read ahead for the jobs
// (sound_read_ahead.h) and never opened are dropped.
void FinishLoadingSounds(const std::function<bool(size_t job)>& unsaid = nullptr);
