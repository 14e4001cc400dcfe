# A Debian package of both programs and their manual pages: cpack -G DEB
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION
    "scalechart writes a Celsius-to-Fahrenheit conversion table for 0 to 200 degrees \
in steps of 10. greetline writes the greeting Hello world!q with no line break after it. \
Neither reads arguments, input, environment or files; both report a failed write \
on standard error and exit with status 1.")
set(CPACK_PACKAGE_CONTACT "scalechart-greetline maintainers <maintainers@example.org>"
    CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependency on libc6, with its version, is worked out from the programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
