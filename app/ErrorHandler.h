#pragma once

#include <QApplication>

#include <string>

// Shows an error the way the whole program does: a message box captioned with
// the application title, an error icon, an OK button, and the full-stop rule.
void ShowErrorMessage(const std::string& message);

// The application object. Errors escaping an event handler end that handler
// and are shown by ShowErrorMessage; the event loop then goes on. Exceptions
// must never cross Qt's event loop, so they are caught here.
class TPictavoApplication : public QApplication {
public:
    TPictavoApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
