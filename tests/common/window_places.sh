# Places in the editor window's client area of the controls that the end-to-end tests click, the
# same on every system (the window is laid out in pixels), and the client area's size.
P_LEFT="93 462" P_MIDDLE="295 462" P_JACK1="534 268" P_JACK3="50 268"
P_SINGLE="766 44" P_MACRO="891 44" P_SPECIAL="1026 44" P_DONE="1037 141" P_OPEN="76 67"
P_SAVE="200 67" P_SAVE_AS="304 67" P_EXIT="414 67" P_HELP="524 67"
P_LEFT_BOX="700 200" P_EDIT_AREA_SECOND_STEP="645 73"
CLIENT_WIDTH=1106 CLIENT_HEIGHT=675
