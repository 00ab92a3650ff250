// Sound effects made on a thread of their own while start-up goes on: the effect table, then the voices the
// game object keeps. The jobs run one after the other in the order given, so the sounds are made in the same
// order as on the caller's thread. Until FinishLoadingSounds returns, only that thread touches what the jobs
// fill. What the jobs would say (a file that cannot be read, a message box) is kept and said by
// FinishLoadingSounds, in order. Without a thread to be had, a job runs at once.
#pragma once
#include <functional>

void LoadSoundsAside(std::function<void()> job);
// Waits for every job given so far, then says what they kept to say.
void FinishLoadingSounds();
