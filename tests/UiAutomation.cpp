// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// What a Windows screen reader's user does through UI Automation (UiAutomation.h).
#include "UiAutomation.h"

#include <wrl/client.h>

#include <stdexcept>

namespace UiAutomation {

using Microsoft::WRL::ComPtr;

namespace {

// Copies the control type, name and bounding rectangle of one element into a plain Element; a null
// name becomes an empty string, and the BSTR is freed once copied.
Element Read(IUIAutomationElement &element)
{
    Element read{};
    BSTR name = nullptr;
    Check(element.get_CurrentControlType(&read.Type), "get_CurrentControlType");
    Check(element.get_CurrentName(&name), "get_CurrentName");
    read.Name = name ? name : L"";
    SysFreeString(name);
    Check(element.get_CurrentBoundingRectangle(&read.Bounds), "get_CurrentBoundingRectangle");
    return read;
}

void Send(INPUT down, INPUT up)
{
    INPUT inputs[] = {down, up};
    // SendInput returns how many events it inserted; fewer than two means the input was blocked.
    if (SendInput(2, inputs, sizeof(INPUT)) != 2)
        throw std::runtime_error("SendInput refused the input");
}

} // namespace

// Failed HRESULTs are negative, so casting to unsigned long prints them as large decimal numbers.
void Check(HRESULT result, const char *what)
{
    if (FAILED(result))
        throw std::runtime_error(std::string(what) + " failed with HRESULT " +
                                 std::to_string(static_cast<unsigned long>(result)));
}

std::vector<Element> Descendants(IUIAutomation &automation, HWND window)
{
    ComPtr<IUIAutomationElement> root;
    ComPtr<IUIAutomationCondition> all;
    ComPtr<IUIAutomationElementArray> found;
    Check(automation.ElementFromHandle(window, &root), "ElementFromHandle");
    Check(automation.CreateTrueCondition(&all), "CreateTrueCondition");
    // TreeScope_Descendants leaves out the window's own element.
    Check(root->FindAll(TreeScope_Descendants, all.Get(), &found), "FindAll");
    int count = 0;
    // When no array comes back, count stays 0 and the result is empty.
    if (found)
        Check(found->get_Length(&count), "get_Length");
    std::vector<Element> elements;
    for (int i = 0; i < count; ++i) {
        ComPtr<IUIAutomationElement> element;
        Check(found->GetElement(i, &element), "GetElement");
        elements.push_back(Read(*element.Get()));
    }
    return elements;
}

void ClickAt(const RECT &bounds)
{
    // Integer halves: left 10 and right 31 put the cursor at x 20.
    if (!SetCursorPos((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2))
        throw std::runtime_error("SetCursorPos failed");
    INPUT down{}, up{};
    down.type = up.type = INPUT_MOUSE;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    Send(down, up);
}

void Press(WORD key)
{
    INPUT down{}, up{};
    down.type = up.type = INPUT_KEYBOARD;
    // Only the virtual-key code is set; the scan code stays zero.
    down.ki.wVk = up.ki.wVk = key;
    up.ki.dwFlags = KEYEVENTF_KEYUP;
    Send(down, up);
}

} // namespace UiAutomation
