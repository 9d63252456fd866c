#pragma once

// Keys that every window of the program treats alike: a held Return or Enter is one press, and
// Shift+F10 or the Menu key opens the pop-up menu of the focused control, as a right click does.

class QObject;
class QEvent;

// Installed once on the application; later calls do nothing.
void InstallWindowKeys();

// What the keys rule does with one event delivered to `receiver`: true when it took the event.
bool FilterWindowKey(QObject* receiver, QEvent* event);
