// The message box of a sound failure: the text in Shift-JIS, the caption "Error", an OK button.
#pragma once
#include <string>

void ShowSoundError(const std::string& cp932Text);
