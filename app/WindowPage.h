#pragma once

#include "WindowDesign.h"

#include <QObject>
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

class QWidget;
class TImage;

// One page of the main window: the controls it lays on the window, shown
// together when its tab is down. The controls stay children of the window
// itself, not of a page widget: they lie on the window's one skin picture, and
// the see-through ones (the glass panel, the check box) paint the pixels of
// their parent beneath them.
class TWindowPage : public QObject {
    Q_OBJECT
public:
    explicit TWindowPage(QWidget* window);

    // Shows or hides the page's controls; the first showing decodes the
    // page's skin pictures.
    virtual void SetShown(bool shown);
    bool IsShown() const { return shown_; }
    // The page's controls in the order Tab visits them.
    virtual std::vector<QWidget*> TabOrder() const = 0;

protected:
    QWidget* Window() const { return window_; }
    // Controls shown and hidden with the page.
    void AddToPage(std::initializer_list<QWidget*> widgets);
    // A picture control whose skin picture is decoded when the page is first
    // shown, which keeps it off the start-up path.
    TImage* MakePagePicture(QWidget* parent, const WindowDesign::TSkinPlace& place);

private:
    void LoadPagePictures();

    QWidget* window_;
    bool shown_ = false;
    std::vector<QWidget*> widgets_;
    std::vector<std::pair<TImage*, QString>> pendingPictures_;
};

// Shows or hides every control of a group.
void SetVisible(const std::vector<QWidget*>& group, bool visible);
