#pragma once

class ControlPanel;
class DateFields;
class DrawingArea;
class MainWindow;
class ObjectList;
class ViewActions;

// The window's keys and context menus: each key and each menu entry calls
// one of the window's own methods, as the matching button or mouse action
// does.
void AddWindowShortcuts(MainWindow& window, const DateFields& dateFields, ControlPanel& panel);
// The picture's menu (the view actions) and the object list's (tick all,
// tick none).
void AddContextMenus(MainWindow& window, DrawingArea& picture, ObjectList& list,
                     ViewActions& actions);
