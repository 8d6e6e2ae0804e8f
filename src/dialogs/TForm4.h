#pragma once

#include "DialogWindow.h"

#include <QString>

class LinkLabel;
class PictureControl;
class QLabel;
struct Forms;

// About: version, notice of rights and the maker's web and mail links.
class TForm4 : public DialogWindow {
    Q_OBJECT
public:
    TForm4(Forms& forms, QWidget* parent);

    static const QString Copyright;
    static const QString MailAddress;

    PictureControl* WndImage = nullptr;
    QLabel* ProduceLabel = nullptr;
    QLabel* InternetLabel1 = nullptr;
    LinkLabel* InternetLabel2 = nullptr;
    QLabel* MailLabel1 = nullptr;
    LinkLabel* MailLabel2 = nullptr;
    QLabel* VersionLabel = nullptr;
    HoverButton* Button1 = nullptr; // OK

    void InternetLabel2Click();
    void MailLabel2Click();
    void Button1Click();
    // The background picture's move: the buttons back to normal.
    void WndImageMouseMove() { FormMouseMove(); }

protected:
    void LayOutText() override;
};
