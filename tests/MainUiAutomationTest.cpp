// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Bandix.exe's own window as a Windows screen reader meets it through UI Automation, step by step
// as a user changes it: every group, radio item, band list and text by control type and name.
// Each step's tree goes to the log as the screen reader reads it.
#include <gtest/gtest.h>

#include <windows.h>

#include "UiAutomation.h"

#include <wrl/client.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace UiAutomation;

namespace {

using Microsoft::WRL::ComPtr;
using Names = std::vector<std::wstring>;

// The names of one language, the band lists' in the order of the bands.
struct Texts
{
    Names Groups, Radios, Lists;
};

const Texts English = {{L" Number of Bands ", L" Language "},
                       {L"3 ", L"4 ", L"5 ", L"6 ", L"English", L"Danish"},
                       {L"First Band", L"Second Band", L"Third Band", L"Multiplier", L"Tolerance",
                        L"Temperature Coefficient"}};
const Texts Danish = {{L" Antal ringe ", L" Sprog "},
                      {L"3 ", L"4 ", L"5 ", L"6 ", L"Engelsk", L"Dansk"},
                      {L"Første ring", L"Anden ring", L"Tredie ring", L"Multiplikator",
                       L"Tolerance", L"Temperaturkoefficient"}};

// What the user does, then what the screen reader must find: the lists offered (by band) and the
// result line.
struct Step
{
    const char *What;
    const wchar_t *Click; // at the centre of the rectangle UI Automation gives for this name
    std::vector<WORD> Keys;
    const Texts &Language;
    std::vector<int> Offered;
    const wchar_t *Result;
};

const Step Steps[] = {
    {"English, four bands: hidden lists are not offered", nullptr, {}, English, {0, 1, 2, 3}, L""},
    {"six bands, by a click on its radio item", L"6 ", {}, English, {0, 1, 2, 3, 4, 5}, L""},
    {"a result with TABs, by Tab to the first list and a Down arrow",
     nullptr,
     {VK_TAB, VK_DOWN},
     English,
     {0, 1, 2, 3, 4, 5},
     L"100 Ohm\tTolerance +- 1%\tTemperature Coefficient 250 ppm/K"},
    {"Danish, by a click: every name follows",
     L"Danish",
     {},
     Danish,
     {0, 1, 2, 3, 4, 5},
     L"100 Ohm\tTolerance +- 1%\tTemperaturkoefficient 250 ppm/K"},
    {"three bands in Danish", L"3 ", {}, Danish, {0, 1, 3}, L"10 Ohm"},
};

// Every name the step must show, by control type: the texts are the captions beside the lists
// in the window's child order, then the result line.
std::vector<std::pair<CONTROLTYPEID, Names>> Expected(const Step &step)
{
    const Names &lists = step.Language.Lists;
    Names offered;
    for (int band : step.Offered)
        offered.push_back(lists[static_cast<std::size_t>(band)]);
    return {{UIA_GroupControlTypeId, step.Language.Groups},
            {UIA_RadioButtonControlTypeId, step.Language.Radios},
            {UIA_ComboBoxControlTypeId, offered},
            {UIA_TextControlTypeId,
             {lists[0], lists[1], lists[3], lists[4], lists[5], lists[2], step.Result}}};
}

// Every control type the window shows, for the log; those with a column are checked.
const struct
{
    CONTROLTYPEID Type;
    const char *Name;
} ControlTypes[] = {
    {UIA_GroupControlTypeId, "Group"},       {UIA_RadioButtonControlTypeId, "RadioButton"},
    {UIA_ComboBoxControlTypeId, "ComboBox"}, {UIA_TextControlTypeId, "Text"},
    {UIA_WindowControlTypeId, "Window"},     {UIA_ImageControlTypeId, "Image"},
    {UIA_ListControlTypeId, "List"},         {UIA_ListItemControlTypeId, "ListItem"},
    {UIA_PaneControlTypeId, "Pane"},         {UIA_TitleBarControlTypeId, "TitleBar"},
    {UIA_ButtonControlTypeId, "Button"},
};

Names NamesOf(const std::vector<Element> &elements, CONTROLTYPEID type)
{
    Names names;
    for (const Element &element : elements)
        if (element.Type == type)
            names.push_back(element.Name);
    return names;
}

bool Shows(const std::vector<Element> &elements, const Step &step)
{
    for (const auto &[type, names] : Expected(step))
        if (NamesOf(elements, type) != names)
            return false;
    return true;
}

void Print(const std::vector<Element> &elements, const char *what)
{
    std::printf("UI Automation tree, %s:\n", what);
    for (const Element &element : elements) {
        std::string type = std::to_string(element.Type);
        for (const auto &known : ControlTypes)
            if (known.Type == element.Type)
                type = known.Name;
        std::wstring name;
        for (wchar_t c : element.Name)
            name += c == L'\t' ? std::wstring(L"\\t") : std::wstring(1, c);
        std::string utf8(name.size() * 3, '\0');
        utf8.resize(static_cast<std::size_t>(
            WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), utf8.data(),
                                static_cast<int>(utf8.size()), nullptr, nullptr)));
        std::printf("  %-12s \"%s\"\n", type.c_str(), utf8.c_str());
    }
    std::fflush(stdout);
}

// A copy of Bandix.exe in a folder of its own, so its settings file is written there, running
// until the test ends.
class Program
{
public:
    Program()
        : m_folder(std::filesystem::temp_directory_path() /
                   ("bandix-uia-" + std::to_string(GetCurrentProcessId())))
    {
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        const std::filesystem::path copy = m_folder / "Bandix.exe";
        std::filesystem::copy_file(BANDIX_EXECUTABLE, copy);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring line = L"\"" + copy.wstring() + L"\"";
        if (!CreateProcessW(copy.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            m_folder.c_str(), &startup, &m_process))
            throw std::runtime_error("cannot start " + copy.string());
        for (int i = 0; i < 600 && !m_window; ++i) {
            EnumWindows(&Program::Match, reinterpret_cast<LPARAM>(this));
            if (WaitForSingleObject(m_process.hProcess, 50) == WAIT_OBJECT_0)
                throw std::runtime_error("Bandix.exe ended before showing its window");
        }
        if (!m_window)
            throw std::runtime_error("Bandix.exe showed no window within 30 s");
    }

    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    ~Program()
    {
        PostMessageW(m_window, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(m_process.hProcess, 10000) != WAIT_OBJECT_0)
            TerminateProcess(m_process.hProcess, 1);
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    HWND window() const { return m_window; }

private:
    static BOOL CALLBACK Match(HWND window, LPARAM self)
    {
        auto *program = reinterpret_cast<Program *>(self);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        wchar_t title[64] = {};
        GetWindowTextW(window, title, 64);
        if (process != program->m_process.dwProcessId || !IsWindowVisible(window) ||
            std::wstring(title) != L"Calculate Color on Resistor")
            return TRUE;
        program->m_window = window;
        return FALSE;
    }

    std::filesystem::path m_folder;
    PROCESS_INFORMATION m_process{};
    HWND m_window = nullptr;
};

} // namespace

TEST(MainUiAutomationTest, ScreenReaderReadsEveryStep)
{
    Check(CoInitializeEx(nullptr, COINIT_MULTITHREADED), "CoInitializeEx");
    ComPtr<IUIAutomation> automation;
    Check(CoCreateInstance(__uuidof(CUIAutomation), nullptr, CLSCTX_INPROC_SERVER,
                           IID_PPV_ARGS(&automation)),
          "CoCreateInstance(CUIAutomation)");
    Program program;

    std::vector<Element> elements = Descendants(*automation.Get(), program.window());
    for (const Step &step : Steps) {
        SCOPED_TRACE(step.What);
        if (step.Click) {
            const auto target =
                std::find_if(elements.begin(), elements.end(),
                             [&](const Element &e) { return e.Name == step.Click; });
            ASSERT_NE(target, elements.end()) << "nothing to click is named as the step says";
            ClickAt(target->Bounds);
        }
        for (WORD key : step.Keys)
            Press(key);
        // The window takes the input in its own time: read again until the step shows.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            elements = Descendants(*automation.Get(), program.window());
        } while (!Shows(elements, step) && std::chrono::steady_clock::now() < until);
        Print(elements, step.What);
        for (const auto &[type, names] : Expected(step)) {
            EXPECT_EQ(NamesOf(elements, type), names) << "control type " << type;
        }
    }
}
