#pragma once

#include <string>
#include <vector>

class QWidget;

// The answers to "Save changes to the project?".
enum class TSaveChangesAnswer { Save, Discard, Cancel };

// What the main window asks of the desktop outside its own controls: the
// folder chooser, the picture and project file dialogs, the default program
// for a document and the window move that follows the pointer. The window holds one; tests give it one that
// answers without modal dialogs or a window manager.
class TDesktopServices {
public:
    virtual ~TDesktopServices() = default;

    // BrowseForFolder with no root and no initial folder; empty when cancelled.
    virtual std::string ChooseFolder(QWidget* owner, const std::string& title);
    // The open-picture dialog (JPEG and BMP filters, a preview, several files at
    // once); the chosen files in the dialog's order, none when cancelled.
    virtual std::vector<std::string> ChoosePictures(QWidget* owner);
    // The save dialog for a project (*.pvj, ".pvj" added when no extension is
    // given), opening in folder; does not ask before overwriting. Empty when cancelled.
    virtual std::string ChooseProjectToSave(QWidget* owner, const std::string& folder);
    // The open dialog for a project (*.pvj), opening in folder; empty when cancelled.
    virtual std::string ChooseProjectToOpen(QWidget* owner, const std::string& folder);
    // Asks "Save changes to the project?" with Save, Discard and Cancel;
    // closing the question is Cancel.
    virtual TSaveChangesAnswer AskToSaveChanges(QWidget* owner);
    // Opens fileName with the desktop's default program; a failure is not reported.
    virtual void OpenDocument(const std::string& fileName);
    // Lets the window follow the pointer until the button is released; nothing
    // happens where the platform cannot move windows.
    virtual void StartWindowMove(QWidget* window);
};
