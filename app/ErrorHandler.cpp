/*
 * Provides the application object, whose notify wraps each event delivery so that a std::exception
 * from a handler becomes an error box, and the shared error-box function used for that.
 */
#include "ErrorHandler.h"

#include "AppError.h"
#include "appDefine.h"

#include <QMessageBox>

#include <exception>

void ShowErrorMessage(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(ApplicationTitle),
                    QString::fromStdString(MessageForDisplay(message)), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

TPictavoApplication::TPictavoApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromUtf8(ApplicationTitle));
    setApplicationVersion(QString::fromUtf8(ApplicationVersion));
}

bool TPictavoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowErrorMessage(error.what());
    }
    // An event whose handler threw is reported to Qt as not handled.
    return false;
}
