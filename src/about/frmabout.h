#pragma once

#include "shared/platform/forminstance.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// Name, version, release date and links; also the start-up splash.
class frmAbout : public QDialog, public FormInstance<frmAbout> {
    Q_OBJECT

public:
    frmAbout();

    void Form_Load();
    // Shown modally without owner; returns when OK hides it.
    void showModal();

    static QString homePageAddress();
    static QString mailLink();
    static QString versionText(const QLocale& locale);
    static QString creditLine();
    // The links' colour on a window of that palette.
    static QColor linkColor(const QPalette& palette);

    void Command1_Click();
    void chkShowAtStart_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void colorLinks();
    void applyDesignFonts();

    // The controls; tests find them by object name.
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* lblVersion = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* mailLabel = nullptr;
    QPushButton* Command1 = nullptr;
    QCheckBox* chkShowAtStart = nullptr;

    bool m_fontsApplied = false;
    bool m_fontsLater = false;
};
