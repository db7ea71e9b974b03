// Bandix.exe's own window as a Windows screen reader meets it through UI Automation, step by step
// as a user changes it: every group, radio item, band list and text by control type and name.
// Each step's tree goes to the log as the screen reader reads it.
#include <gtest/gtest.h>

#include <windows.h>

#include <uiautomation.h>
#include <wrl/client.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Microsoft::WRL::ComPtr;
using Names = std::vector<std::wstring>;

// What the user does, then every name the screen reader must find, by control type.
struct Step
{
    const char *What;
    const wchar_t *Click; // at the centre of the rectangle UI Automation gives for this name
    std::vector<WORD> Keys;
    Names Groups, Radios, Lists, Texts;
    const wchar_t *Focus;
};

const Names EnglishRadios = {L"3 ", L"4 ", L"5 ", L"6 ", L"English", L"Danish"};
const Names DanishRadios = {L"3 ", L"4 ", L"5 ", L"6 ", L"Engelsk", L"Dansk"};
const Names EnglishGroups = {L" Number of Bands ", L" Language "};
const Names DanishGroups = {L" Antal ringe ", L" Sprog "};
const Names EnglishLists = {L"First Band", L"Second Band", L"Third Band",
                            L"Multiplier", L"Tolerance",   L"Temperature Coefficient"};
const Names DanishLists = {L"Første ring",   L"Anden ring", L"Tredie ring",
                           L"Multiplikator", L"Tolerance",  L"Temperaturkoefficient"};

// The captions beside the lists, in the window's child order, then the result line.
Names Texts(const Names &lists, const std::wstring &result)
{
    return {lists[0], lists[1], lists[3], lists[4], lists[5], lists[2], result};
}

const Step Steps[] = {
    {"English, four bands: the hidden lists are not offered",
     nullptr,
     {},
     EnglishGroups,
     EnglishRadios,
     Names(EnglishLists.begin(), EnglishLists.begin() + 4),
     Texts(EnglishLists, L""),
     nullptr},
    {"six bands, chosen by a click on its radio item",
     L"6 ",
     {},
     EnglishGroups,
     EnglishRadios,
     EnglishLists,
     Texts(EnglishLists, L""),
     L"6 "},
    {"a result with TABs, Tab to the first list and a Down arrow",
     nullptr,
     {VK_TAB, VK_DOWN},
     EnglishGroups,
     EnglishRadios,
     EnglishLists,
     Texts(EnglishLists, L"100 Ohm\tTolerance +- 1%\tTemperature Coefficient 250 ppm/K"),
     L"First Band"},
    {"Danish, chosen by a click: every name follows",
     L"Danish",
     {},
     DanishGroups,
     DanishRadios,
     DanishLists,
     Texts(DanishLists, L"100 Ohm\tTolerance +- 1%\tTemperaturkoefficient 250 ppm/K"),
     L"Dansk"},
    {"three bands in Danish",
     L"3 ",
     {},
     DanishGroups,
     DanishRadios,
     {L"Første ring", L"Anden ring", L"Multiplikator"},
     Texts(DanishLists, L"10 Ohm"),
     L"3 "},
};

// Every control type the window shows, for the log; those with a column are checked.
const struct
{
    CONTROLTYPEID Type;
    const char *Name;
    Names Step::*Expected;
} ControlTypes[] = {
    {UIA_GroupControlTypeId, "Group", &Step::Groups},
    {UIA_RadioButtonControlTypeId, "RadioButton", &Step::Radios},
    {UIA_ComboBoxControlTypeId, "ComboBox", &Step::Lists},
    {UIA_TextControlTypeId, "Text", &Step::Texts},
    {UIA_WindowControlTypeId, "Window", nullptr},
    {UIA_ImageControlTypeId, "Image", nullptr},
    {UIA_ListControlTypeId, "List", nullptr},
    {UIA_ListItemControlTypeId, "ListItem", nullptr},
    {UIA_PaneControlTypeId, "Pane", nullptr},
    {UIA_TitleBarControlTypeId, "TitleBar", nullptr},
    {UIA_ButtonControlTypeId, "Button", nullptr},
};

void Check(HRESULT result, const char *what)
{
    if (FAILED(result))
        throw std::runtime_error(std::string(what) + " failed with HRESULT " +
                                 std::to_string(static_cast<unsigned long>(result)));
}

std::wstring Take(BSTR text)
{
    std::wstring taken(text ? text : L"");
    SysFreeString(text);
    return taken;
}

std::string Utf8(const std::wstring &text)
{
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(static_cast<std::size_t>(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                            static_cast<int>(bytes.size()), nullptr, nullptr)));
    return bytes;
}

struct Element
{
    CONTROLTYPEID Type;
    std::wstring Name;
    RECT Bounds;
};

std::vector<Element> Elements(IUIAutomation &automation, HWND window)
{
    ComPtr<IUIAutomationElement> root;
    ComPtr<IUIAutomationCondition> all;
    ComPtr<IUIAutomationElementArray> found;
    Check(automation.ElementFromHandle(window, &root), "ElementFromHandle");
    Check(automation.CreateTrueCondition(&all), "CreateTrueCondition");
    Check(root->FindAll(TreeScope_Descendants, all.Get(), &found), "FindAll");
    int count = 0;
    Check(found->get_Length(&count), "get_Length");
    std::vector<Element> elements;
    for (int i = 0; i < count; ++i) {
        ComPtr<IUIAutomationElement> element;
        Element read{};
        BSTR name = nullptr;
        Check(found->GetElement(i, &element), "GetElement");
        Check(element->get_CurrentControlType(&read.Type), "get_CurrentControlType");
        Check(element->get_CurrentName(&name), "get_CurrentName");
        read.Name = Take(name);
        Check(element->get_CurrentBoundingRectangle(&read.Bounds), "get_CurrentBoundingRectangle");
        elements.push_back(read);
    }
    return elements;
}

std::wstring FocusedName(IUIAutomation &automation)
{
    ComPtr<IUIAutomationElement> focused;
    BSTR name = nullptr;
    Check(automation.GetFocusedElement(&focused), "GetFocusedElement");
    Check(focused->get_CurrentName(&name), "get_CurrentName");
    return Take(name);
}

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
    for (const auto &type : ControlTypes)
        if (type.Expected && NamesOf(elements, type.Type) != step.*type.Expected)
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
        std::printf("  %-12s \"%s\"\n", type.c_str(), Utf8(name).c_str());
    }
    std::fflush(stdout);
}

void Send(std::vector<INPUT> inputs)
{
    if (SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size())
        throw std::runtime_error("SendInput refused the input");
}

void ClickAt(const RECT &bounds)
{
    if (!SetCursorPos((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2))
        throw std::runtime_error("SetCursorPos failed");
    INPUT down{}, up{};
    down.type = up.type = INPUT_MOUSE;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    Send({down, up});
}

void Press(WORD key)
{
    INPUT down{}, up{};
    down.type = up.type = INPUT_KEYBOARD;
    down.ki.wVk = up.ki.wVk = key;
    up.ki.dwFlags = KEYEVENTF_KEYUP;
    Send({down, up});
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

    std::vector<Element> elements = Elements(*automation.Get(), program.window());
    for (const Step &step : Steps) {
        SCOPED_TRACE(step.What);
        if (step.Click) {
            const auto target =
                std::find_if(elements.begin(), elements.end(),
                             [&](const Element &e) { return e.Name == step.Click; });
            ASSERT_NE(target, elements.end()) << "nothing to click is named " << Utf8(step.Click);
            ClickAt(target->Bounds);
        }
        for (WORD key : step.Keys)
            Press(key);
        // The window takes the input in its own time: read again until the step shows.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            elements = Elements(*automation.Get(), program.window());
        } while (!Shows(elements, step) && std::chrono::steady_clock::now() < until);
        Print(elements, step.What);
        for (const auto &type : ControlTypes) {
            if (type.Expected) {
                EXPECT_EQ(NamesOf(elements, type.Type), step.*type.Expected) << type.Name;
            }
        }
        if (step.Focus) {
            EXPECT_EQ(FocusedName(*automation.Get()), step.Focus);
        }
    }
}
