# Read by cpack before each generator runs.

# The commit's time, for the times that the packages record.
if(CPACK_RELEASE_EPOCH)
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_RELEASE_EPOCH}")
endif()

# A package without its dependencies would install and then fail to run:
# stop instead, and say what to install.
macro(require_tool tool package purpose)
    find_program(tool_path_${tool} ${tool})
    if(NOT tool_path_${tool})
        message(FATAL_ERROR "The ${CPACK_GENERATOR} package needs ${tool} ${purpose}: "
                            "install it with 'sudo apt-get install ${package}'.")
    endif()
endmacro()
if(CPACK_GENERATOR STREQUAL "DEB")
    require_tool(file file "to find the programs among the package's files")
    require_tool(dpkg-shlibdeps dpkg-dev "to work out the package's dependencies")
elseif(CPACK_GENERATOR STREQUAL "RPM")
    require_tool(rpmbuild rpm "to build the package")
endif()
