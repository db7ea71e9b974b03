// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// What a Windows screen reader's user does through UI Automation: read a window's elements by
// control type and name, and click one or press a key as the user would.
#pragma once

#include <windows.h>

#include <uiautomation.h>

#include <string>
#include <vector>

namespace UiAutomation {

// Throws, naming the call, where a COM call failed.
void Check(HRESULT result, const char *what);

struct Element
{
    CONTROLTYPEID Type;
    std::wstring Name;
    RECT Bounds;
};

// Everything inside the window, in the order a screen reader walks it.
std::vector<Element> Descendants(IUIAutomation &automation, HWND window);

// A click at the centre of the rectangle, through the input queue as a mouse gives it.
void ClickAt(const RECT &bounds);

// A key pressed and released.
void Press(WORD key);

} // namespace UiAutomation
