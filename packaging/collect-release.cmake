# Run by cpack after the package: copies it into the release directory and
# writes SHA256SUMS over the release there.
file(MAKE_DIRECTORY "${CPACK_RELEASE_DIRECTORY}")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(COPY "${package}" DESTINATION "${CPACK_RELEASE_DIRECTORY}")
endforeach()
file(GLOB release RELATIVE "${CPACK_RELEASE_DIRECTORY}"
    "${CPACK_RELEASE_DIRECTORY}/*.tar.gz" "${CPACK_RELEASE_DIRECTORY}/*.deb")
list(SORT release)
set(sums "")
foreach(name IN LISTS release)
    file(SHA256 "${CPACK_RELEASE_DIRECTORY}/${name}" hash)
    string(APPEND sums "${hash}  ${name}\n")
endforeach()
file(WRITE "${CPACK_RELEASE_DIRECTORY}/SHA256SUMS" "${sums}")
