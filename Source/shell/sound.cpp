#include "shell/sound.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/encoding.h"
#include "platform/problem_log.h"
#include "platform/text_file.h"
#include "shell/leading_integer.h"
#include "shell/sound_device.h"
#include "shell/sound_messages.h"

using namespace dsound;

namespace {

constexpr uint32_t kTrackFlags = DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME |
                                 DSBCAPS_GLOBALFOCUS | DSBCAPS_GETCURRENTPOSITION2 | DSBCAPS_LOCDEFER;
static_assert(kTrackFlags == 0x580E0);
constexpr uint32_t kPlayFlags = DSBPLAY_TERMINATEBY_TIME | DSBPLAY_TERMINATEBY_PRIORITY;
constexpr uint32_t kLoopPriority = 3;
constexpr uint32_t kOncePriority = 2;
constexpr size_t kMaxLoopLine = 254;

}  // namespace

std::optional<int32_t> Sound::LoopStartOf(std::string_view text) {
  // The first line as a text-mode read sees it: up to the line break or an end-of-file mark.
  std::string line;
  for (size_t i = 0; i < text.size() && line.size() < kMaxLoopLine && text[i] != '\n' && text[i] != '\x1A'; ++i)
    line += text[i];
  // A number: blanks, a sign, then at least one digit.
  size_t at = 0;
  while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
  if (at < line.size() && (line[at] == '+' || line[at] == '-')) ++at;
  if (at == line.size() || line[at] < '0' || line[at] > '9') return std::nullopt;
  double bytes = std::trunc(double(LeadingInteger(line)) * 2.205);
  return int32_t(
      std::clamp<double>(bytes, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t Sound::ReadLoopStart(const char* loopPath) {
  if (!loopPath || std::char_traits<char>::length(loopPath) > kMaxPath) return 0;
  // A track without a loop-point file loops from its start; that is no problem.
  plat::ReadResult unread;
  const std::optional<std::string> text = plat::ReadFileBytes(loopPath, plat::kTableFileLimit, &unread);
  if (!text) {
    if (!unread.Missing()) plat::ReportFileProblem(loopPath, 0, unread.problem + "; the track loops from its start");
    return 0;
  }
  const std::optional<int32_t> start = LoopStartOf(*text);
  if (!start)
    plat::ReportFileProblem(loopPath, 0,
                            "holds no loop point (no number on its first line); the track loops from its start");
  return start.value_or(0);
}

Sound::Sound(const char* wavPath) : Sound(wavPath, nullptr) {}

Sound::Sound(const char* wavPath, const char* loopPath) {
  path = wavPath ? wavPath : "";
  // A track is made again each time it starts: a file that is missing, say, is named once a run.
  plat::ReportOnceARun([&] {
    lastResult = path.size() <= kMaxPath ? waveFile.Open(path.c_str()) : E_FAIL;
    loopStart = loopPath ? ReadLoopStart(loopPath) : 0;
  });
  // Without a sound device the track stays silent, as with a WAV that cannot be read.
  if (SUCCEEDED(lastResult) && g_pDirectSound) CreateBuffer();
  // The samples are in the buffer now; the file is not needed again.
  waveFile.Close();
  playPosition = 0;
}

void Sound::CreateBuffer() {
  WAVEFORMATEX format = *waveFile.GetFormat();
  DSBUFFERDESC description;
  description.dwSize = 36;
  description.dwFlags = kTrackFlags;
  description.dwBufferBytes = waveFile.GetSize();
  description.lpwfxFormat = &format;
  IDirectSoundBuffer* plain = nullptr;
  // The buffer takes the samples as they were read.
  lastResult = g_pDirectSound->CreateSoundBuffer(&description, &plain, waveFile.TakeSamples());
  if (FAILED(lastResult)) {
    ShowSoundError(enc::Cp932("バッファの作成に失敗"));
    return;
  }
  lastResult = plain->QueryInterface(&buffer);
  plain->Release();
  if (FAILED(lastResult)) {
    buffer = nullptr;
    ShowSoundError(enc::Cp932("IDirectSoundBuffer8インターフェイスの取得に失敗"));
    return;
  }
  sampleBytes_ = description.dwBufferBytes;
}

Sound::~Sound() {
  looping = false;
  if (buffer) {
    buffer->Stop();
    buffer->Release();
  }
  waveFile.Close();
}

uint32_t Sound::LoopPosition() {
  // A loop point outside the samples loops from the start.
  return loopStart >= 0 && uint32_t(loopStart) < sampleBytes_ ? uint32_t(loopStart) : 0;
}

void Sound::Play(bool loop) {
  if (!buffer) return;
  buffer->SetCurrentPosition(playPosition);
  if (loop) {
    buffer->Play(0, kLoopPriority, kPlayFlags);
    looping = true;
  } else {
    buffer->Play(0, kOncePriority, kPlayFlags);
  }
}

void Sound::KeepLoop() {
  if (!buffer || !looping) return;
  uint32_t status = 0;
  lastResult = buffer->GetStatus(&status);
  if (SUCCEEDED(lastResult) && status != (DSBSTATUS_PLAYING | DSBSTATUS_LOCHARDWARE) &&
      status != (DSBSTATUS_PLAYING | DSBSTATUS_LOCSOFTWARE)) {
    buffer->SetCurrentPosition(LoopPosition());
    buffer->Play(0, kLoopPriority, kPlayFlags);
  }
}

void Sound::Pause() {
  if (!buffer) return;
  buffer->GetCurrentPosition(&playPosition, nullptr);
  buffer->Stop();
  looping = false;
}

void Sound::Stop() {
  if (!buffer) return;
  playPosition = 0;
  buffer->Stop();
  looping = false;
}

bool Sound::IsPlaying() {
  if (!buffer) return false;
  uint32_t status = 0;
  lastResult = buffer->GetStatus(&status);
  return FAILED(lastResult) || status == (DSBSTATUS_PLAYING | DSBSTATUS_LOCHARDWARE) ||
         status == (DSBSTATUS_PLAYING | DSBSTATUS_LOCSOFTWARE);
}
