# What `cmake --install` puts under the prefix. The game finds share/brinewick/ from bin/, so it runs from any prefix.

install(TARGETS brinewick DESTINATION bin)
install(DIRECTORY ${BRINEWICK_CONTENT_DIR} DESTINATION share)
install(FILES content/brinewick.desktop DESTINATION share/applications)
install(FILES content/art/icon/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME brinewick.svg)
install(FILES ${BRINEWICK_CONTENT_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME brinewick.png)
