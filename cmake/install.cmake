# What `cmake --install` puts under the prefix. The game finds share/games/brinewick/ from bin/, so it runs from any
# prefix. The content stays out of share/brinewick/, which under ~/.local is where the saves are.

install(TARGETS brinewick DESTINATION bin)
install(DIRECTORY ${BRINEWICK_CONTENT_DIR} DESTINATION share/games)
install(FILES content/brinewick.desktop DESTINATION share/applications)
install(FILES content/art/icon/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME brinewick.svg)
install(FILES ${BRINEWICK_CONTENT_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME brinewick.png)
