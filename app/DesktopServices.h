#pragma once

#include <string>

class QWidget;

// What the main window asks of the desktop outside its own controls: the
// folder chooser, the default program for a document and the window move
// that follows the pointer. The window holds one; tests give it one that
// answers without modal dialogs or a window manager.
class TDesktopServices {
public:
    virtual ~TDesktopServices() = default;

    // BrowseForFolder with no root and no initial folder; empty when cancelled.
    virtual std::string ChooseFolder(QWidget* owner, const std::string& title);
    // Opens fileName with the desktop's default program; a failure is not reported.
    virtual void OpenDocument(const std::string& fileName);
    // Lets the window follow the pointer until the button is released; nothing
    // happens where the platform cannot move windows.
    virtual void StartWindowMove(QWidget* window);
};
