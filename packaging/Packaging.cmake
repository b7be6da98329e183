# Installs NightHush as a desktop program (menu entry, icons, AppStream data, manual page) and
# describes its Debian package: `cmake --install BUILD` or `cpack -G DEB` in the build directory.

include(GNUInstallDirs)

include(${PROJECT_SOURCE_DIR}/packaging/ReleaseDate.cmake)

# Who makes it and where it lives: the one place for the menu entry, the AppStream data, the
# changelog, the copyright file and the package's control fields.
set(NH_APP_ID io.nighthush.NightHush)
set(NH_DEVELOPER_NAME "NightHush developers")
set(NH_MAINTAINER "${NH_DEVELOPER_NAME} <developers@nighthush.io>")
set(NH_HOMEPAGE_URL "https://nighthush.io" CACHE STRING "The program's home page")
set(NH_SCREENSHOT_URL "${NH_HOMEPAGE_URL}/gallery" CACHE STRING
    "Where the pictures of docs/gallery are published")
set(NH_DESKTOP_EXEC nighthush)
set(nh_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/nighthush)

set(nh_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(nh_packaging_out ${PROJECT_BINARY_DIR}/packaging)
configure_file(${nh_packaging_dir}/${NH_APP_ID}.desktop.in
    ${nh_packaging_out}/${NH_APP_ID}.desktop @ONLY)
# The changelog's entry for this version gives the release date.
configure_file(${nh_packaging_dir}/changelog.in ${nh_packaging_out}/changelog @ONLY)
nh_release_date(${nh_packaging_out}/changelog ${PROJECT_VERSION} NH_RELEASE_DATE)
configure_file(${nh_packaging_dir}/${NH_APP_ID}.metainfo.xml.in
    ${nh_packaging_out}/${NH_APP_ID}.metainfo.xml @ONLY)
configure_file(${nh_packaging_dir}/copyright.in ${nh_packaging_out}/copyright @ONLY)
# Debian keeps a native package's changelog as changelog.gz (gzip -9n: no name or time stamp,
# so rebuilds are identical).
add_custom_command(OUTPUT ${nh_packaging_out}/changelog.gz
    COMMAND gzip -9nkf ${nh_packaging_out}/changelog
    DEPENDS ${nh_packaging_out}/changelog
    COMMENT "Compressing the changelog")
add_custom_target(nighthush_changelog ALL DEPENDS ${nh_packaging_out}/changelog.gz)
install(FILES ${nh_packaging_out}/copyright ${nh_packaging_out}/changelog.gz
    DESTINATION ${nh_doc_dir})

install(FILES ${nh_packaging_out}/${NH_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${nh_packaging_out}/${NH_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${nh_packaging_dir}/icons/nighthush.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The PNGs are committed: they are rendered from the SVG by packaging/icons/render-pngs.py.
install(DIRECTORY ${nh_packaging_dir}/icons/hicolor
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
    FILES_MATCHING PATTERN "nighthush.png")

# The manual page is the program's --help, formatted by help2man at build time.
find_program(NH_HELP2MAN help2man)
if(NH_HELP2MAN)
    set(nh_man_page ${nh_packaging_out}/nighthush.1)
    add_custom_command(
        OUTPUT ${nh_man_page}
        COMMAND ${CMAKE_COMMAND} -DHELP2MAN=${NH_HELP2MAN} -DPROGRAM=$<TARGET_FILE:nighthush>
            -DOUTPUT=${nh_man_page} "-DNAME=relaxation and sleep-sound player"
            "-DCOMMANDS=simulate$<SEMICOLON>validate$<SEMICOLON>export" -P ${nh_packaging_dir}/ManPage.cmake
        DEPENDS nighthush ${nh_packaging_dir}/ManPage.cmake
        COMMENT "Writing the manual page from nighthush --help"
        VERBATIM)
    add_custom_target(nighthush_man_page ALL DEPENDS ${nh_man_page})
    install(FILES ${nh_man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
    message(WARNING "help2man not found: the manual page is neither built nor installed")
endif()

# The Debian package. Library dependencies (SDL, epoxy, libsndfile, libsystemd for the media
# controls, ...) come from dpkg-shlibdeps; the rest are what the program loads at run time
# without linking it: the font, the GL drivers that SDL and epoxy open, and xdg-open for links.
set(CPACK_PACKAGE_NAME nighthush)
set(CPACK_PACKAGE_VENDOR "${NH_DEVELOPER_NAME}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines of the long description; CPack indents them as a control file wants.
set(nh_description_lines
    "NightHush plays calm ambience to relax, focus or fall asleep to: 34 scenes"
    "of rain, snow, wind, water, animals, journeys and noise, a meditation mode"
    "with a breathing guide and music, a sound mixer, a 30 or 60 minute sleep"
    "timer and a clock. Every sound is synthesised live, so nothing ever loops.")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION ${nh_description_lines})
set(CPACK_PACKAGE_CONTACT "${NH_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${NH_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "xdg-utils, fonts-dejavu-core, libgl1, libegl1, libgl1-mesa-dri")
# Debian keeps manual pages compressed.
set(CPACK_PRE_BUILD_SCRIPTS ${nh_packaging_dir}/CompressManPages.cmake)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)
