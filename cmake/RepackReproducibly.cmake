# CPack post-build step: the archive it just made, repacked so that one commit gives the same
# bytes on every builder (scripts/packaging.sh says what CPack 3.25 leaves to chance). CPack
# writes the archive's checksum after this step, so the .sha256 beside it is the repacked one's.
foreach(archive IN LISTS CPACK_PACKAGE_FILES)
    execute_process(
        COMMAND bash -c [[source scripts/packaging.sh && reproducible_packaging && repack_reproducibly "$0"]]
                "${archive}"
        WORKING_DIRECTORY "${CPACK_BANDIX_SOURCE_DIR}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
