# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Checks that a Windows build of Bandix.exe carries its icon, its manifest (per-monitor v2
# scaling, common controls v6, no elevation) and its version information, read back from the
# executable's resource section; its static Qt plugins; and the linker's exploit protections.
# Run by CTest: cmake -DEXECUTABLE=… -DWINDRES=… -DOBJCOPY=… -DOBJDUMP=… -DVERSION=…
#                     -DLICENSE=… -DWORK=… -P WindowsResourcesTest.cmake
# A -P script starts with every policy unset; IN_LIST below needs CMP0057.
cmake_policy(VERSION 3.22)
execute_process(COMMAND "${WINDRES}" -i "${EXECUTABLE}" -O rc
                OUTPUT_VARIABLE resources RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "windres cannot read the resources of ${EXECUTABLE}")
endif()
string(REGEX MATCHALL "/\\* RT_ICON \\*/" icons "${resources}")
list(LENGTH icons icon_count)
# Bandix.ico holds 16, 32, 48 and 256 pixel images, grouped as the program's icon.
if(NOT icon_count EQUAL 4 OR NOT resources MATCHES "\"IDI_ICON1\" 14 /\\* RT_GROUP_ICON \\*/")
    message(FATAL_ERROR "Bandix.exe should carry the four-image icon IDI_ICON1:\n${resources}")
endif()
# Resource 1 of type 24 is the manifest the loader reads when it creates the process.
if(NOT resources MATCHES "\n1 24 /\\* RT_MANIFEST \\*/")
    message(FATAL_ERROR "Bandix.exe carries no process manifest")
endif()

# What Explorer's Properties page shows: the version is the project's, the same in both numbers,
# the strings and the manifest; the copyright is LICENSE's own line.
file(STRINGS "${LICENSE}" copyright REGEX "^Copyright " LIMIT_COUNT 1)
foreach(field IN ITEMS "FileDescription|Bandix resistor colour code reader" "ProductName|Bandix"
        "InternalName|Bandix" "OriginalFilename|Bandix.exe" "FileVersion|${VERSION}"
        "ProductVersion|${VERSION}" "LegalCopyright|${copyright}")
    string(REPLACE "|" "\", \"" value "VALUE \"${field}\"\n")
    string(FIND "${resources}" "${value}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "The version information lacks ${value}:\n${resources}")
    endif()
endforeach()
# The numbers Windows compares, in the version information and the manifest alike.
string(REPLACE "." ", " numbers "${VERSION}")
string(REPLACE "." "\\." dotted "${VERSION}")
if(NOT resources MATCHES "\n FILEVERSION ${numbers}(, 0)*\n PRODUCTVERSION ${numbers}(, 0)*\n"
   OR NOT resources MATCHES "name=\"\"Bandix\"\" version=\"\"${dotted}(\\.0)*\"\"")
    message(FATAL_ERROR "Bandix.exe and its manifest should give the version ${VERSION}")
endif()

file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${OBJCOPY}" --dump-section ".rsrc=${WORK}/rsrc.bin" "${EXECUTABLE}"
                        "${WORK}/copy.exe" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "objcopy cannot read the resource section of ${EXECUTABLE}")
endif()
file(STRINGS "${WORK}/rsrc.bin" manifest REGEX "<")
string(JOIN "\n" manifest ${manifest})
foreach(needed IN ITEMS
        ">PerMonitorV2</dpiAwareness>"
        "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""
        "requestedExecutionLevel level=\"asInvoker\"")
    string(FIND "${manifest}" "${needed}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "The manifest lacks ${needed}:\n${manifest}")
    endif()
endforeach()
# The static plugins, each found by its class name: without the platform plugin Bandix.exe
# starts on no platform at all, without the JPEG one it shows no picture.
file(STRINGS "${EXECUTABLE}" plugins REGEX "^Q[A-Za-z]+Plugin$")
foreach(needed IN ITEMS QWindowsIntegrationPlugin QJpegPlugin)
    if(NOT needed IN_LIST plugins)
        message(FATAL_ERROR "Bandix.exe does not carry the plugin ${needed}")
    endif()
endforeach()
# Address space layout randomisation over the whole 64-bit space and data execution prevention:
# a link option can drop them unnoticed.
execute_process(COMMAND "${OBJDUMP}" -p -h "${EXECUTABLE}" OUTPUT_VARIABLE headers)
string(REGEX MATCH "\nDllCharacteristics[^\n]*(\n\t+[A-Z_]+)*" characteristics "${headers}")
foreach(flag IN ITEMS HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT)
    if(NOT characteristics MATCHES "\t${flag}(\n|$)")
        message(FATAL_ERROR "Bandix.exe lacks ${flag}:${characteristics}")
    endif()
endforeach()
# objdump lists a section's flags in a fixed order, READONLY before CODE: a CODE section without
# READONLY can be written and executed.
if(headers MATCHES "\n( +[0-9]+ [^\n]+)\n[ \t]+(CONTENTS, )?(ALLOC, )?(LOAD, )?(RELOC, )?CODE")
    message(FATAL_ERROR "A section of Bandix.exe is both writable and executable:\n${CMAKE_MATCH_1}")
endif()
message(STATUS "Bandix.exe carries its icon (${icon_count} images), its manifest, its version "
               "information and ASLR and DEP:${characteristics}")
