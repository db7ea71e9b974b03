// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Clicks a control of a shown window by its name, as a Windows screen reader's user does: the
// Windows package test's hand, so that it picks controls by name rather than by pixel.
// Usage: UiaClick.exe TITLE NAME   (exit 0 once clicked; 1, saying why, when it cannot)
#include "UiAutomation.h"

#include <wrl/client.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

using namespace UiAutomation;

namespace {

HWND ShownWindow(const std::wstring &title)
{
    HWND window = FindWindowW(nullptr, title.c_str());
    if (!window || !IsWindowVisible(window))
        throw std::runtime_error("no window shows that title");
    return window;
}

void Click(const std::wstring &title, const std::wstring &name)
{
    Check(CoInitializeEx(nullptr, COINIT_MULTITHREADED), "CoInitializeEx");
    Microsoft::WRL::ComPtr<IUIAutomation> automation;
    Check(CoCreateInstance(__uuidof(CUIAutomation), nullptr, CLSCTX_INPROC_SERVER,
                           IID_PPV_ARGS(&automation)),
          "CoCreateInstance(CUIAutomation)");
    const std::vector<Element> elements = Descendants(*automation.Get(), ShownWindow(title));
    const auto target = std::find_if(elements.begin(), elements.end(),
                                     [&](const Element &element) { return element.Name == name; });
    if (target == elements.end())
        throw std::runtime_error("the window has no control of that name");
    ClickAt(target->Bounds);
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 3) {
        std::fputs("Usage: UiaClick.exe TITLE NAME\n", stderr);
        return 2;
    }
    try {
        Click(argv[1], argv[2]);
        return 0;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "UiaClick: %s\n", error.what());
        return 1;
    }
}
