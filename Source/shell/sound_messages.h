// The message box of a sound failure: the text in Shift-JIS, the caption "Error", an OK button.
#pragma once
#include <functional>
#include <string>

void ShowSoundError(const std::string& cp932Text);

// While set, the sound errors of the calling thread go to `keeper` instead of a box (sound_loading.h).
void KeepThisThreadsSoundErrors(std::function<void(const std::string& cp932Text)> keeper);
