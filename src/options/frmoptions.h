#pragma once

#include "shared/platform/clockwindow.h"
#include "shared/platform/forminstance.h"

#include <QDialog>
#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

struct SettingKey;
class ColorBox;
class LineWidget;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TabStrip;
class UpDown;

// The options dialog: four tabs of option controls, Apply, OK, Cancel and Use Default. It shows
// the current settings, puts the controls into them on Apply and into the store on OK; it reads
// nothing from the store, and removes from it only a stored OnTop it has repaired. Which control
// shows which option, and in what order OK writes them, is the catalogue's
// (shared/settings/settingscatalogue.h).
class frmOptions : public QDialog, public FormInstance<frmOptions> {
    Q_OBJECT

public:
    frmOptions();
    ~frmOptions() override;

    void Form_Load();
    // Shown modally without owner; returns when OK or Cancel hides it.
    void showModal();

    // Index 1..4 of the page now shown.
    qint16 currentTab() const { return CurrentTab; }
    // An option control was edited since the dialog was last shown or applied.
    bool changed() const { return Changed; }

    // A check box's value as the store and the current settings know it: 0 clear, 1 checked,
    // 2 greyed.
    static int boxValue(const QCheckBox* box);
    static void setBoxValue(QCheckBox* box, int value);

    void Form_Activate();
    void MarkChanged();
    void FillOptions();
    void EnableChangeColor(bool on);
    void ArrangePages();
    // Whether the store took every option.
    bool SaveOptions();
    void TabStrip1_Click();

    enum class ApplyResult {
        Applied,
        Refused, // a check refused the values; nothing changed
        ComponentMissing, // reported; what was copied before stays
        Ended, // reported as fatal; the program is ending
    };
    ApplyResult btnApply_Click();
    void btnOK_Click();
    void btnCancel_Click();
    void btnDefault_Click();

    void chkChangeColor_Click();
    void chkAlwaysOnTop_Click();
    void chkThinBorder_Click();
    void chkShowTime_Click();
    void chk24_Click();
    void chkSeconds_Click();
    void chkSound_Click();
    void txtMorning_Change();
    void txtMidday_Change();
    void txtAfternoon_Change();
    void txtNight_Change();
    void txtWAVname_Change();
    void btnBrowse_Click();
    void btnPlay_Click();
    void btnStop_Click();

    void boxFGcolor_Click();
    void boxBGcolor_Click();
    void boxM2Acolor_Click();
    void boxA2Mcolor_Click();
    void boxDotcolor_Click();
    void lblSwapBGFG_Click();
    void lblSwapAM_Click();

    // Failures inside Apply. A control the dialog works on that cannot be used is reported as a
    // missing component; everything else is fatal and carries the number the user is shown.
    class ComponentMissing : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    class Failure : public std::runtime_error {
    public:
        Failure(int number, const char* what)
            : std::runtime_error(what)
            , m_number(number)
        {
        }
        int number() const { return m_number; }

    private:
        int m_number;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createGeneralPage(QWidget* page);
    void createTimePage(QWidget* page);
    void createReminderPage(QWidget* page);
    void createColorsPage(QWidget* page);
    QCheckBox* makeCheckBox(QWidget* page, const char* name, const QString& caption, QRect twips,
        void (frmOptions::*handler)());
    QLineEdit* makeHourField(
        QWidget* page, const char* name, int top, void (frmOptions::*handler)());
    ColorBox* makeColorBox(QWidget* parent, const char* name, QLabel* label,
        const QString& accessibleName, QRect twips, void (frmOptions::*click)());

    void hourRule(QLineEdit* field, const SettingKey& key);
    void chooseColor(ColorBox* box);
    void colorBoxKeyPress(ColorBox* box, int keyAscii);
    void colorBoxClick(ColorBox* box);
    void swapColors(ColorBox* first, ColorBox* second);
    void setFieldBackground(QLineEdit* field, bool on);
    static void applyStep(ApplyStep step);

    QLabel* captionLabelOf(const ColorBox* box) const;

    // Which control shows which option, in the order Apply copies them into the current
    // settings, each with the place inside Apply where its copy is made.
    struct Binding {
        const SettingKey* key;
        ApplyStep step;
        QWidget* control;
    };
    std::vector<Binding> m_bindings;
    void bindOptions();
    const Binding& bindingOf(const SettingKey& key) const;
    QString controlText(const Binding& binding) const;
    void showDefault(const Binding& binding);
    void showCurrent(const Binding& binding);
    void copyToCurrent(const Binding& binding) const;

private:
    qint16 CurrentTab = 1;
    bool Changed = false;

    // The controls; tests find them by object name.
    TabStrip* TabStrip1 = nullptr;
    std::array<QWidget*, 5> frameOpt {}; // pages 1..4; [0] is unused
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnApply = nullptr;
    QPushButton* btnDefault = nullptr;
    QCheckBox* chkChangeColor = nullptr;
    std::array<QLabel*, 4> lblChColor {};
    QLineEdit* txtMorning = nullptr;
    QLineEdit* txtMidday = nullptr;
    QLineEdit* txtAfternoon = nullptr;
    QLineEdit* txtNight = nullptr;
    UpDown* UDMorning = nullptr;
    UpDown* UDMidday = nullptr;
    UpDown* UDAfternoon = nullptr;
    UpDown* UDNight = nullptr;
    LineWidget* Line1 = nullptr;
    LineWidget* Line2 = nullptr;
    LineWidget* Line3 = nullptr;
    LineWidget* Line4 = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* chkAlwaysOnTop = nullptr;
    QCheckBox* chkThinBorder = nullptr;
    QCheckBox* chkShowTime = nullptr;
    QCheckBox* chk24 = nullptr;
    QCheckBox* chkSeconds = nullptr;
    QCheckBox* chkSound = nullptr;
    QLineEdit* txtWAVname = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* btnBrowse = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* lblFG = nullptr;
    ColorBox* boxFGcolor = nullptr;
    QLabel* lblBG = nullptr;
    ColorBox* boxBGcolor = nullptr;
    QLabel* lblSwapBGFG = nullptr;
    QLabel* lblM2A = nullptr;
    ColorBox* boxM2Acolor = nullptr;
    QLabel* lblA2M = nullptr;
    ColorBox* boxA2Mcolor = nullptr;
    QLabel* lblSwapAM = nullptr;
    QLabel* lblDot = nullptr;
    ColorBox* boxDotcolor = nullptr;
};
