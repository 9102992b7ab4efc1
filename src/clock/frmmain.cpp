#include "clock/frmmain.h"

#include "about/frmabout.h"
#include "clock/clockface.h"
#include "clock/daycolors.h"
#include "clock/facelabel.h"
#include "clock/placement.h"
#include "options/frmoptions.h"
#include "reminder/frmalarm.h"
#include "reminder/frmalarmcustom.h"
#include "shared/platform/clockchangewatch.h"
#include "shared/platform/clocks.h"
#include "shared/platform/modaldialogs.h"
#include "shared/platform/platform.h"
#include "shared/platform/windowservices.h"
#include "shared/reminder/keptreminder.h"
#include "shared/reminder/quickreminder.h"
#include "shared/reminder/suspendawaretimer.h"
#include "shared/settings/numbertext.h"
#include "shared/settings/settingscatalogue.h"
#include "shared/settings/settingsstore.h"
#include "shared/widgets/formhelpers.h"
#include "shared/widgets/linewidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

Q_LOGGING_CATEGORY(lcClock, "vantor.clock")

using Platform::px;

namespace {

constexpr int designWidthTwips = 1050;
constexpr int designHeightTwips = 1230;

bool on(const HeldValue& value, const SettingKey& key)
{
    return CurrentSettings::flagOn(value, key);
}

FaceLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QRect twips)
{
    auto* label = new FaceLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(Forms::twips(twips));
    // A label whose size may change asks its parent to lay out again at every new text: an
    // event, and a wake of its own, each second.
    label->setFixedSize(label->size());
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Never rich text: it spares a look for markup at every new text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

DayHours dayHours(const CurrentSettings& s)
{
    DayHours hours;
    hours.morning = CurrentSettings::hourValue(s.Morning, Catalogue::Morning);
    hours.midday = CurrentSettings::hourValue(s.Midday, Catalogue::Midday);
    hours.afternoon = CurrentSettings::hourValue(s.Afternoon, Catalogue::Afternoon);
    hours.night = CurrentSettings::hourValue(s.Night, Catalogue::Night);
    return hours;
}

} // namespace

frmMain::frmMain()
    : QWidget(nullptr, globals::DraggedWindowFlags(Qt::FramelessWindowHint | Qt::Tool))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Vantor"));
    setAccessibleName(tr("Vantor clock"));
    Platform::setAppIconAfterFirstPaint();
    Platform::markAsForm(this);
    // Only Exit, or the window being closed, ends the program; a reminder window closed by the
    // window manager must not end it just because the clock is a tool window.
    QApplication::setQuitOnLastWindowClosed(false);

    setCursor(Qt::OpenHandCursor);
    setAutoFillBackground(true);
    resize(px(designWidthTwips), px(designHeightTwips));
    setFixedWidth(px(designWidthTwips));
    createControls();

    Timer1 = new SuspendAwareTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &SuspendAwareTimer::timeout, this, &frmMain::refreshFace);

    // A click on the clock brings back a modal window the user cannot otherwise reach.
    new ModalRecall(this);

    m_clockWatch = new ClockChangeWatch(this);
    connect(m_clockWatch, &ClockChangeWatch::changed, this, &frmMain::refreshFace);
    connect(m_clockWatch, &ClockChangeWatch::changed, this, &frmMain::showReminderDue);

    QuickReminder& reminder = QuickReminder::instance();
    connect(&reminder, &QuickReminder::armedChanged, this, &frmMain::showReminderArmed);
    // The dot tells when the reminder is due on the reminder's own minute ticks, which also come
    // when it is armed anew; a clock that was set moves the moment it is due at.
    connect(&reminder, &QuickReminder::rescheduled, this, &frmMain::showReminderDue);
    // Queued: the alert's modal loop must not run inside the timer slot that found the reminder
    // due, or the face would stand still until the alert is closed.
    connect(&reminder, &QuickReminder::due, this, &frmMain::showAlert, Qt::QueuedConnection);
    m_keptReminder = new KeptReminder(reminder, this);
    // The kept moment is wall-clock time: a clock set now would otherwise show in it only at
    // the next minute tick, and a kill before that would bring the reminder back off its time.
    connect(m_clockWatch, &ClockChangeWatch::changed, m_keptReminder, &KeptReminder::keep);
    // A reminder that comes due is forgotten before its alert is queued: the alert is seen
    // first, and what could not be stored is told when it closes.
    connect(&reminder, &QuickReminder::due, this, [this] { m_alertQueued = true; });
    connect(m_keptReminder, &KeptReminder::storeFailed, this, &frmMain::reportUnkeptReminder,
        Qt::QueuedConnection);

    // The tick runs from creation on, also under the start-up About window.
    scheduleTick();
}

frmMain::~frmMain() = default;

void frmMain::createControls()
{
    lblDate[0] = makeLabel(this, "lblDate0", QStringLiteral("Wed"), { 45, 60, 960, 270 });
    lblDate[1] = makeLabel(this, "lblDate1", QStringLiteral("31"), { 210, 255, 675, 570 });
    lblDate[2] = makeLabel(this, "lblDate2", QStringLiteral("December"), { 45, 750, 960, 240 });
    lblDate[3] = makeLabel(this, "lblDate3", QStringLiteral("00:00PM"), { 60, 960, 945, 195 });
    // The month's box reaches 2 pixels into the time's. Painting its own background (the
    // window's colour, inherited) makes the time label opaque, so the toolkit leaves out the
    // month label, which lies below it, when only the time changes: one paint a second, not two.
    lblDate[3]->setOpaque(true);
    lblAlarm = makeLabel(this, "lblAlarm", QStringLiteral("\u2022"), { 870, 90, 90, 195 });
    lblAlarm->setAccessibleName(tr("Quick Reminder armed"));
    // The design's red, which is also the dot colour's default.
    setForeColor(lblAlarm, qint32(Catalogue::DotColor.defaultValue));
    lblAlarm->hide();

    // Top, bottom, left, right, 3 pixels wide; the top and bottom ones run past the right edge.
    const std::array<QLine, 4> lines { QLine(15, 15, 1080, 15), QLine(0, 1200, 1080, 1200),
        QLine(15, 0, 15, 1200), QLine(1015, 0, 1015, 1200) };
    for (int i = 0; i < 4; ++i) {
        lineBorder[i] = new LineWidget(this, 3);
        lineBorder[i]->setObjectName(QStringLiteral("lineBorder%1").arg(i));
        const QLine& l = lines[i];
        lineBorder[i]->setPoints({ px(l.x1()), px(l.y1()) }, { px(l.x2()), px(l.y2()) });
    }
}

// Finding a design family among the installed ones starts fontconfig and reads the whole font
// list, about 8 ms: the first paint needs the fonts, the mapping of the window does not.
void frmMain::applyDesignFonts()
{
    m_fontsApplied = true;
    const QString tahoma = QStringLiteral("Tahoma");
    setFont(Platform::designFont(tahoma, 8.25));
    lblDate[0]->setFont(Platform::designFont(tahoma, 12, true));
    lblDate[1]->setFont(Platform::designFont(QStringLiteral("Verdana"), 23.25, true));
    lblDate[2]->setFont(Platform::designFont(tahoma, 8.25, false, true));
    lblDate[3]->setFont(font());
    lblAlarm->setFont(font());
    fitTimeFont();
}

// Some languages' signs for before and after noon ("p. m.", "午後") make a 12-hour time with
// seconds wider than the face: the time then takes a smaller size of the same font rather than
// lose its ends. Measured at a change of the options, never at a tick.
void frmMain::fitTimeFont()
{
    if (!m_fontsApplied)
        return;
    const QLocale locale;
    auto widest = [&](const QFont& font) {
        const QFontMetrics metrics(font);
        int width = 0;
        for (int hour : { 0, 12, 23 }) {
            const QString time = timeText(
                QTime(hour, 58, 58), locale, m_faceOptions.showSeconds, m_faceOptions.hour24);
            width = std::max(width, metrics.horizontalAdvance(time));
        }
        return width;
    };
    QFont fitted = font();
    const int room = lblDate[3]->contentsRect().width();
    while (room > 0 && fitted.pointSizeF() > 5 && widest(fitted) > room)
        fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
    if (lblDate[3]->font() != fitted)
        lblDate[3]->setFont(fitted);
}

void frmMain::showWhileFontsAreFound()
{
    m_fontsLater = true;
    show();
    m_fontsLater = false;
    // The map request leaves now, so that the X server and the window manager map the window
    // while the fonts are looked up; nothing is painted before the event loop runs.
    Platform::sendWindowRequests();
    if (!m_fontsApplied)
        applyDesignFonts();
}

void frmMain::showEvent(QShowEvent* event)
{
    if (!m_fontsApplied && !m_fontsLater)
        applyDesignFonts();
    QWidget::showEvent(event);
}

// The menu is made at its first showing: most runs of a clock never open it.
QMenu* frmMain::menu()
{
    if (!mnuMain)
        createMenu();
    return mnuMain;
}

void frmMain::createMenu()
{
    // A pop-up menu shows no title; the name is for tests and tools.
    mnuMain = new QMenu(this);
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    auto add = [this](QMenu* menu, const char* name, const QString& caption,
                   void (frmMain::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    mnuReminder = mnuMain->addMenu(tr("Quick &Reminder"));
    mnuReminder->setObjectName(QStringLiteral("mnuReminder"));
    mnuReminder5
        = add(mnuReminder, "mnuReminder5", tr("&5 minutes..."), &frmMain::mnuReminder5_Click);
    mnuReminder10
        = add(mnuReminder, "mnuReminder10", tr("1&0 minutes..."), &frmMain::mnuReminder10_Click);
    mnuReminder15
        = add(mnuReminder, "mnuReminder15", tr("&15 minutes..."), &frmMain::mnuReminder15_Click);
    mnuReminder30
        = add(mnuReminder, "mnuReminder30", tr("&30 minutes..."), &frmMain::mnuReminder30_Click);
    mnuReminder1h
        = add(mnuReminder, "mnuReminder1h", tr("1 &hour..."), &frmMain::mnuReminder1h_Click);
    mnuReminder->addSeparator();
    mnuReminderCustom = add(
        mnuReminder, "mnuReminderCustom", tr("&Custom..."), &frmMain::mnuReminderCustom_Click);
    mnuReminder->addSeparator();
    mnuCancelReminder = add(mnuReminder, "mnuCancelReminder", tr("Canc&el Reminder"),
        &frmMain::mnuCancelReminder_Click);
    mnuCancelReminder->setEnabled(QuickReminder::instance().isArmed());
    mnuMain->addSeparator();
    mnuOptions = add(mnuMain, "mnuOptions", tr("&Options..."), &frmMain::mnuOptions_Click);
    mnuSavePosition = add(
        mnuMain, "mnuSavePosition", tr("&Save position now"), &frmMain::mnuSavePosition_Click);
    mnuAbout = add(mnuMain, "mnuAbout", tr("&About..."), &frmMain::mnuAbout_Click);
    mnuMain->addSeparator();
    mnuExit = add(mnuMain, "mnuExit", tr("E&xit"), &frmMain::mnuExit_Click);
}

void frmMain::Form_Load()
{
    for (LineWidget* line : lineBorder)
        line->setColor(Platform::systemColor(Platform::SystemColor::WindowFrame));
    LoadSettings();
    globals::SetTopMost(this, on(globals::Current.OnTop, Catalogue::OnTop) ? -1 : -2);
    // The options just read decide when the face next changes.
    refreshFace();
    UpdateMyHeight();
    // A reminder armed before the clock window was (re)made still shows its dot.
    showReminderArmed(QuickReminder::instance().isArmed());
}

void frmMain::LoadSettings()
{
    SettingsStore store;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->geometry();
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QPointF place = startPlace(store.read(Catalogue::Top), store.read(Catalogue::Left),
        size(), screens, primary ? primary->geometry() : QRect());
    const float top = float(place.y());
    const float left = float(place.x());
    m_placedTop = top;
    m_placedLeft = left;
    m_placedAt = QPoint(px(left), px(top));
    move(m_placedAt);

    globals::readOptions(store);
    const CurrentSettings& s = globals::Current;
    lblAlarm->hide();
    if (!on(s.ChangeColor, Catalogue::ChangeColor)) {
        setBackColor(s.BGcolor);
        setForeColor(lblAlarm, s.DotColor);
        for (QLabel* label : lblDate)
            setForeColor(label, s.FGcolor);
    }
    if (on(s.ThinBorder, Catalogue::ThinBorder)) {
        for (LineWidget* line : lineBorder)
            line->hide();
    }

    // A reminder still armed when an earlier run ended, however it ended, comes back; before
    // the start-up About window, under which it runs on like under any modal window (its alert
    // would otherwise be late by the time the About window stays open).
    m_keptReminder->restore();

    const HeldValue splash = HeldValue::fromText(store.read(Catalogue::Splash));
    if (CurrentSettings::flagOn(splash, Catalogue::Splash))
        frmAbout::instance().showModal();
}

void frmMain::UpdateMyHeight()
{
    const bool showTime = on(globals::Current.ShowTime, Catalogue::ShowTime);
    const int heightTwips = showTime ? 1260 : 1080;
    const int lineY = showTime ? 1200 : 1020;
    setFixedHeight(px(heightTwips));
    const QLine bottom = lineBorder[1]->line();
    lineBorder[1]->setPoints({ bottom.x1(), px(lineY) }, { bottom.x2(), px(lineY) });
}

void frmMain::scheduleTick()
{
    // The face shows whole seconds, minutes and a colour that follows the time of day: the wake
    // is due at the next instant one of them changes, which while the seconds show is the next
    // second of the wall clock, so that they flip with the true second.
    // The tick has just read the options (see Timer1_Timer), but for the first schedule.
    const bool read = m_shownTime.isValid();
    if (!read)
        readFaceOptions();
    const CurrentSettings& s = globals::Current;
    const bool seconds = m_faceOptions.showTime && m_faceOptions.showSeconds;
    std::function<qint64(double)> coloursAt;
    if (!seconds && m_changeColor) {
        coloursAt = [hours = m_dayHours, dayText = s.M2A, nightText = s.A2M](double at) {
            const DayColors colours = dayColors(at, hours, dayText, nightText);
            return qint64(colours.background) * (qint64(1) << 32) + quint32(colours.text);
        };
    }
    const QTime time = read ? globals::TimeOfDayAfter(m_shownTime) : globals::NowWithMsecs().time();
    Timer1->start(msUntilFaceCanChange(time, seconds, coloursAt));
}

void frmMain::readFaceOptions()
{
    const CurrentSettings& s = globals::Current;
    m_faceOptions.showTime = on(s.ShowTime, Catalogue::ShowTime);
    m_faceOptions.showSeconds = on(s.ShowSeconds, Catalogue::ShowSeconds);
    m_faceOptions.hour24 = on(s.Hour24, Catalogue::Hour24);
    m_changeColor = on(s.ChangeColor, Catalogue::ChangeColor);
    m_dayHours = dayHours(s);
}

void frmMain::refreshFace()
{
    Timer1_Timer();
    scheduleTick();
}

void frmMain::Timer1_Timer()
{
    // The face shows whole seconds: three ticks in four find the same second and the same
    // options, and would only write again the texts and colours already shown.
    const QDateTime now = globals::Now();
    const bool newSettings = !m_shownTime.isValid() || !(globals::Current == m_shownSettings);
    if (newSettings) {
        readFaceOptions();
        fitTimeFont();
    }
    if (newSettings || now != m_shownTime) {
        UpdateClock(now);
        m_shownTime = now;
        // A copy of every option is dear enough to leave out of the ticks that change none.
        if (newSettings)
            m_shownSettings = globals::Current;
    }
    // The reminder's own timer counts the time asleep; this second path costs one reading of the
    // clock, and whatever wakes the face (waking from sleep, a clock that was set) delivers a
    // minute that is due with it.
    QuickReminder::instance().deliverDueTicks();
}

void frmMain::UpdateClock(const QDateTime& now)
{
    // One reading of the clock for all four labels and the colours, so that a tick at midnight
    // cannot show the new weekday beside the old day.
    const FaceTexts& face = m_faceTexts.at(now, QLocale(), m_faceOptions);
    bool moreChanges = false;
    const std::array<const QString*, 3> date { &face.weekday, &face.day, &face.month };
    for (size_t i = 0; i < date.size(); ++i) {
        moreChanges = moreChanges || lblDate[i]->text() != *date[i];
        lblDate[i]->setFaceText(*date[i]);
    }
    if (m_changeColor)
        moreChanges = UpdateColors(now.time()) || moreChanges;
    // In 59 seconds of 60 only the time changes: it is drawn now rather than in a wake of its
    // own. Anything else that changed is drawn with it in the window's next repaint.
    lblDate[3]->setFaceText(
        face.time, moreChanges ? FaceLabel::Paint::Later : FaceLabel::Paint::Now);
}

bool frmMain::UpdateColors(const QTime& time)
{
    const CurrentSettings& s = globals::Current;
    const double hours = time.hour() + time.minute() / 60.0 + time.second() / 3600.0;
    const DayColors colours = dayColors(hours, m_dayHours, s.M2A, s.A2M);
    bool changed = setBackColor(colours.background);
    QPalette dot = lblAlarm->palette();
    if (dot.color(QPalette::Window) != palette().color(QPalette::Window)) {
        dot.setColor(QPalette::Window, palette().color(QPalette::Window));
        lblAlarm->setPalette(dot);
        changed = true;
    }
    for (QLabel* label : lblDate)
        changed = setForeColor(label, colours.text) || changed;
    return changed;
}

bool frmMain::setBackColor(qint32 colour)
{
    const QColor color = Platform::toQColor(colour);
    QPalette p = palette();
    if (p.color(QPalette::Window) == color)
        return false;
    p.setColor(QPalette::Window, color);
    setPalette(p);
    return true;
}

qint32 frmMain::backColor() const
{
    return Platform::fromQColor(palette().color(QPalette::Window));
}

// Only a real change touches the palette, so a tick that changes nothing repaints nothing.
bool frmMain::setForeColor(QLabel* label, qint32 colour)
{
    const QColor color = Platform::toQColor(colour);
    QPalette p = label->palette();
    if (p.color(QPalette::WindowText) == color)
        return false;
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
    return true;
}

qint32 frmMain::foreColor(const QLabel* label)
{
    return Platform::fromQColor(label->palette().color(QPalette::WindowText));
}

bool frmMain::SaveSettings()
{
    SettingsStore store;
    const bool unmoved = pos() == m_placedAt;
    store.write(Catalogue::Top, plainSingleText(unmoved ? m_placedTop : float(y()) * 15));
    store.write(Catalogue::Left, plainSingleText(unmoved ? m_placedLeft : float(x()) * 15));
    return store.commit();
}

// The options dialog's Apply: the parts of the clock that do not follow the tick.
void frmMain::applyCurrentOptions(const std::function<void(ApplyStep)>& beforeStep)
{
    const CurrentSettings& s = globals::Current;

    beforeStep(ApplyStep::FrameLines);
    const std::optional<double> thin = s.ThinBorder.number();
    if (thin == 1 || thin == 0) {
        for (LineWidget* line : lineBorder)
            line->setVisible(*thin == 0);
    }

    beforeStep(ApplyStep::Height);
    UpdateMyHeight();

    beforeStep(ApplyStep::TopMost);
    globals::SetTopMost(this, on(s.OnTop, Catalogue::OnTop) ? -1 : -2);

    beforeStep(ApplyStep::Colours);
    if (!on(s.ChangeColor, Catalogue::ChangeColor)) {
        setBackColor(s.BGcolor);
        setForeColor(lblAlarm, s.DotColor);
        for (QLabel* label : lblDate)
            setForeColor(label, s.FGcolor);
    }
    // The face waits for its next change; what was applied shows now.
    refreshFace();
}

// A position that could not be stored is lost at the next start: the user is told where the
// store could not be written, as the options dialog tells of its options.
void frmMain::reportUnsavedPosition()
{
    Platform::messageBox(this,
        tr("Vantor could not store its position in\n%1\n\nMake sure that this file can be written.")
            .arg(QDir::toNativeSeparators(SettingsStore().location())),
        tr("Vantor"), Platform::Icon::Critical);
}

// ---- Mouse, menu and exit ----

void frmMain::mousePressEvent(QMouseEvent* event)
{
    // Presses on the labels and the dot arrive here too: labels take no mouse input.
    if (event->button() == Qt::LeftButton) {
        // The window manager's move starts once the pointer really moves with the button down.
        // Asked for at the press, it comes after a quick click has already ended: the window
        // manager then waits for a release that never comes, drags the clock on a button that
        // is up, and swallows the next click, so a double-click never reaches the clock.
        m_pressedAt = event->globalPosition().toPoint();
        return;
    }
    Form_MouseDown(event->button());
}

void frmMain::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressedAt || !(event->buttons() & Qt::LeftButton))
        return;
    // The first movement starts the move, and the clock takes that first step with it: the point
    // grabbed stays under the pointer, however far the pointer got before this event came.
    const QPoint pointerAt = event->globalPosition().toPoint();
    if (pointerAt == *m_pressedAt)
        return;
    const QPoint grabbedAt = *m_pressedAt;
    m_pressedAt.reset();
    Form_MouseDown(Qt::LeftButton, grabbedAt, pointerAt);
}

void frmMain::mouseReleaseEvent(QMouseEvent*)
{
    m_pressedAt.reset();
}

void frmMain::mouseDoubleClickEvent(QMouseEvent*)
{
    m_pressedAt.reset();
    Form_DblClick();
}

void frmMain::Form_MouseDown(Qt::MouseButton button)
{
    Form_MouseDown(button, QCursor::pos(), QCursor::pos());
}

void frmMain::Form_MouseDown(Qt::MouseButton button, QPoint grabbedAt, QPoint pointerAt)
{
    if (button == Qt::LeftButton) {
        m_movedByUser = true;
        globals::DragWindow(this, grabbedAt, pointerAt);
    } else if (button == Qt::RightButton)
        popUpMenu();
}

void frmMain::Form_DblClick()
{
    popUpMenu();
}

void frmMain::popUpMenu()
{
    popUpMenu(QCursor::pos());
}

void frmMain::popUpMenu(const QPoint& at)
{
    menu()->exec(at);
}

// The keys every desktop gives a context menu: they open the menu at the clock, wherever the
// pointer is, so that the clock can be worked without a mouse once it is the active window.
// (On X11 and Windows the Menu key also sends a context-menu event; only this key press acts
// on it, so the menu opens once.)
void frmMain::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers
        = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool menuKey = event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier;
    if (!menuKey && !shiftF10) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    m_pressedAt.reset();
    popUpMenu(mapToGlobal(rect().center()));
}

void frmMain::mnuOptions_Click()
{
    frmOptions::instance().showModal();
}

void frmMain::mnuSavePosition_Click()
{
    if (!SaveSettings())
        reportUnsavedPosition();
}

void frmMain::mnuAbout_Click()
{
    frmAbout::instance().showModal();
}

void frmMain::mnuExit_Click()
{
    QuickReminder& reminder = QuickReminder::instance();
    if (reminder.isArmed()) {
        const Platform::Answer answer = Platform::messageBox(this,
            tr("You still have Quick Reminder on.\nDo you really want to quit?"), tr("Confirm"),
            Platform::Icon::Question, Platform::Buttons::YesNo);
        if (answer == Platform::Answer::No)
            return;
        reminder.CancelReminder();
    }
    // The user asked to end: told what was not stored, the program still ends.
    if (!SaveSettings())
        reportUnsavedPosition();
    unloadOtherWindows();
    // The clock itself goes last; main() destroys it once the event loop has ended.
    m_ending = true;
    hide();
    QCoreApplication::exit(0);
}

void frmMain::endQuietly()
{
    if (m_ending)
        return;
    m_ending = true;
    // Nobody is there to read a message now: the log says it.
    if (!SaveSettings())
        qCWarning(lcClock).noquote() << "could not store the position in"
                                     << QDir::toNativeSeparators(SettingsStore().location());
    // Every event loop ends, a modal window's too (its question then counts as No); the windows
    // are unloaded once none of them runs any more.
    QCoreApplication::exit(0);
}

void frmMain::unloadOtherWindows()
{
    frmAbout::unload();
    frmAlarm::unload();
    frmAlarmCustom::unload();
    frmOptions::unload();
}

void frmMain::unloadAll()
{
    unloadOtherWindows();
    frmMain::unload();
}

void frmMain::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Some window managers (openbox) take in a frameless window in a way that leaves Qt believing
    // it stands at 0,0, its place inside the manager's frame, while it stands where it was put.
    // Believed, that would store 0,0 as the position and send the window to the corner at the
    // next change of its height. Placing it again where it already is puts Qt right; a few tries
    // only, in case a window manager really wants it in the corner.
    if (!m_movedByUser && isVisible() && pos() == QPoint(0, 0) && m_placedAt != QPoint(0, 0)
        && m_placeReasserted < 3) {
        ++m_placeReasserted;
        move(m_placedAt);
    }
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // Closed by the window manager or the session rather than through Exit.
    event->accept();
    endQuietly();
}
