# Copies the files the program ships into its data folder.
# SRC: the source data folder; DST: the built data folder; PLATFORM: the
# platform value, which decides where the help and about pages go.
file(MAKE_DIRECTORY "${DST}")
foreach(name languages.txt characters.txt StartupPage.html)
    if(EXISTS "${SRC}/${name}")
        file(COPY_FILE "${SRC}/${name}" "${DST}/${name}" ONLY_IF_DIFFERENT)
    endif()
endforeach()

if(PLATFORM STREQUAL "macos")
    file(GLOB pages "${SRC}/*_mac_*.html")
    set(pageDst "${DST}")
    # The about pages say the same on every platform: the macOS names are
    # copies of the Windows pages.
    file(GLOB aboutPages "${SRC}/help/about_win_*.html")
    foreach(page ${aboutPages})
        get_filename_component(pageName "${page}" NAME)
        string(REPLACE "_win_" "_mac_" pageName "${pageName}")
        file(COPY_FILE "${page}" "${DST}/${pageName}" ONLY_IF_DIFFERENT)
    endforeach()
else()
    file(GLOB pages "${SRC}/help/*_win_*.html")
    set(pageDst "${DST}/help")
    file(MAKE_DIRECTORY "${pageDst}")
endif()
foreach(page ${pages})
    get_filename_component(pageName "${page}" NAME)
    file(COPY_FILE "${page}" "${pageDst}/${pageName}" ONLY_IF_DIFFERENT)
endforeach()
