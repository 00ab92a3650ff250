/*
 * Asks the main window to close by posting it WM_CLOSE.
 */
#include "shell/screen.h"

#include "platform/window.h"
#include "shell/winmain.h"

bool CScreen::PostClose() { return win::PostMessage(g_hWnd, win::WM_CLOSE, 0, 0); }
