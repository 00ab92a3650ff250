// The window procedures of the two drawing modes: the program's own window (GDI drawing mode) and the
// engine's window (engine drawing mode).
#pragma once
#include "platform/window.h"

win::LRESULT GdiWndProc(win::HWND window, uint32_t message, win::WPARAM wParam, win::LPARAM lParam);
win::LRESULT EngineWndProc(win::HWND window, uint32_t message, win::WPARAM wParam, win::LPARAM lParam);
