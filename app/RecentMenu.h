#pragma once
// The File menu's submenu of recent files.
class QMenu;

// Fills the submenu from the recent files, newest first: "&1 name" and so on, the full path
// as the tool tip; an entry opens its file through OpenRecentCommand. Without recent files
// the submenu is greyed.
void FillRecentMenu(QMenu* menu);
