#pragma once

#include "clock/clockface.h"
#include "clock/daycolors.h"
#include "shared/platform/clockwindow.h"
#include "shared/platform/forminstance.h"
#include "shared/reminder/keptreminder.h"
#include "shared/settings/settingscatalogue.h"

#include <QDateTime>
#include <QPoint>
#include <QWidget>
#include <array>
#include <optional>

class FaceLabel;
class LineWidget;
class QAction;
class QLabel;
class ClockChangeWatch;
class QMenu;
class SuspendAwareTimer;

// The clock: a tear-off calendar page without a title bar, worked with the mouse alone.
class frmMain : public QWidget, public FormInstance<frmMain>, public ClockWindow {
    Q_OBJECT

public:
    frmMain();
    ~frmMain() override;

    void Form_Load();
    // Shows the clock for the first time, mapping its window before its fonts are looked up.
    void showWhileFontsAreFound();
    // The pop-up menu, made when first asked for.
    Q_INVOKABLE QMenu* menu();

    // What the other windows may ask of the clock (see ClockWindow).
    void applyCurrentOptions(const std::function<void(ApplyStep)>& beforeStep) override;
    bool SaveSettings() override;

    // The session ends (a logout, a signal, the window manager's close, "vantor --quit"): the
    // position is stored as Exit stores it and the program ends, asking nothing; an armed
    // reminder stays in the store and comes back at the next start.
    void endQuietly();
    // Whether the program is on its way out, by Exit or by the session's end.
    bool isEnding() const { return m_ending; }
    // Every window, in the order Exit closes them, the clock last.
    static void unloadAll();

    // The colours the face shows now.
    qint32 backColor() const;
    static qint32 foreColor(const QLabel* label);

    // The tick of Timer1; tests run it directly to step the face through chosen times.
    void Timer1_Timer();
    // Shows at once what the face should show now, and waits for its next change from here: for
    // what changes the face at no timer's instant (an Apply, a clock that was set).
    void refreshFace();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static void unloadOtherWindows();

    // Handlers of the mouse and the menu.
    void Form_MouseDown(Qt::MouseButton button);
    // A drag from grabbedAt, where the left button went down, with the pointer now at pointerAt.
    void Form_MouseDown(Qt::MouseButton button, QPoint grabbedAt, QPoint pointerAt);
    void Form_DblClick();
    void mnuReminder5_Click();
    void mnuReminder10_Click();
    void mnuReminder15_Click();
    void mnuReminder30_Click();
    void mnuReminder1h_Click();
    void mnuReminderCustom_Click();
    void mnuCancelReminder_Click();
    void mnuOptions_Click();
    void mnuSavePosition_Click();
    void mnuAbout_Click();
    void mnuExit_Click();

    std::array<FaceLabel*, 4> lblDate {};
    QLabel* lblAlarm = nullptr;
    std::array<LineWidget*, 4> lineBorder {};

    QMenu* mnuMain = nullptr;
    QMenu* mnuReminder = nullptr;
    QAction* mnuReminder5 = nullptr;
    QAction* mnuReminder10 = nullptr;
    QAction* mnuReminder15 = nullptr;
    QAction* mnuReminder30 = nullptr;
    QAction* mnuReminder1h = nullptr;
    QAction* mnuReminderCustom = nullptr;
    QAction* mnuCancelReminder = nullptr;
    QAction* mnuOptions = nullptr;
    QAction* mnuSavePosition = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuExit = nullptr;

    void UpdateMyHeight();
    // Each tells whether the colour changed.
    bool setBackColor(qint32 colour);
    static bool setForeColor(QLabel* label, qint32 colour);

    void createControls();
    void createMenu();
    void applyDesignFonts();
    void fitTimeFont();
    void LoadSettings();
    void UpdateClock(const QDateTime& now);
    bool UpdateColors(const QTime& time);
    // The options the face is drawn and scheduled by, from the current settings.
    void readFaceOptions();
    void scheduleTick();
    void showReminderArmed(bool armed);
    void showReminderDue();
    void showAlert();
    void showCustomReminder();
    void popUpMenu();
    void popUpMenu(const QPoint& at);
    void reportUnsavedPosition();
    void reportUnkeptReminder(KeptReminder::Failure failure);

    // Whether anyone but start-up has moved the window, and how often start-up's place was
    // insisted on (see moveEvent).
    bool m_movedByUser = false;
    bool m_fontsApplied = false;
    bool m_fontsLater = false;
    bool m_ending = false;
    int m_placeReasserted = 0;

    // Where the left button went down, until the pointer has moved far enough to be a drag.
    std::optional<QPoint> m_pressedAt;

    // What the face was last computed from; see Timer1_Timer.
    QDateTime m_shownTime;
    FaceTextMaker m_faceTexts;
    // The options of m_shownSettings that every tick reads, read from their texts once.
    FaceOptions m_faceOptions;
    bool m_changeColor = false;
    DayHours m_dayHours;
    CurrentSettings m_shownSettings;

    // Counts the time the computer sleeps, so that the face is right at waking.
    SuspendAwareTimer* Timer1 = nullptr;
    ClockChangeWatch* m_clockWatch = nullptr;
    KeptReminder* m_keptReminder = nullptr;
    bool m_alertQueued = false;
    std::optional<KeptReminder::Failure> m_unreported;

    // Where start-up put the window, so that a window never moved stores back the very twips
    // it was placed at instead of a value rounded through pixels.
    QPoint m_placedAt;
    float m_placedTop = 0;
    float m_placedLeft = 0;
};
