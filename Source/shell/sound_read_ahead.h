// WAV files read ahead for the sound thread's jobs (sound_loading.h): while the jobs make the sounds one after
// the other, helper threads read the files they will open, several at once, in the order the jobs open them.
// A job then opens the copy read for it and says what reading it had to say, as if it had read the file
// itself; a file no helper has begun is read by the job. The helpers only read: the buffers, and so the
// mixer's voices, are made by the jobs, in their order.
#pragma once
#include <string>
#include <vector>

#include "platform/wave_file.h"

// Adds these files, in this order, to those to read ahead.
void ReadSoundFilesAhead(const std::vector<std::string>& paths);
// Starts helpers for the files not yet begun (the sound thread, before each job); each ends when none is
// left.
void StartReadingAhead();
// Opens a WAV file for a sound being made: the copy read ahead for `path` when there is one (waiting for it),
// else the file itself. The files read ahead are opened in their order: those passed over are dropped.
dsound::HRESULT OpenSoundFile(const std::string& path, dsound::CWaveFile& wave);
// Waits for the helpers to end and drops the files not opened (when the jobs are waited for).
void StopReadingAhead();
