# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# CPack post-build step. The archive it just made is repacked so that one commit gives the same
# bytes on every builder (scripts/packaging.sh says what CPack 3.25 leaves to chance); CPack writes
# the archive's checksum after this step, so the .sha256 beside it is the repacked one's. The bill
# of materials the install step wrote goes beside the archive, named after it.
foreach(archive IN LISTS CPACK_PACKAGE_FILES)
    execute_process(
        COMMAND bash -c [[source scripts/packaging.sh && reproducible_packaging && repack_reproducibly "$0"]]
                "${archive}"
        WORKING_DIRECTORY "${CPACK_BANDIX_SOURCE_DIR}"
        COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "\\.(tar\\.gz|zip)$" ".cdx.json" bom_name "${archive}")
    get_filename_component(bom_name "${bom_name}" NAME)
    file(COPY_FILE "${CPACK_BANDIX_BOM}" "${CPACK_PACKAGE_DIRECTORY}/${bom_name}")
endforeach()
