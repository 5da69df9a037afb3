#pragma once

class ActionFactory;
class MainWindow;
class PV_V21;

// The workspace as the program shows it: a page of the main window's stack of application
// screens, at that index. The one composition of the window, for the program and its tests.
PV_V21* makeWorkspacePage(MainWindow& window, int index, ActionFactory& actions);
