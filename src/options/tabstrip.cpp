/*
 * Shows a row of tabs above an empty framed area and tells its owner when the selection changes.
 * The child QTabBar holds the selection, so the mouse, the window-wide shortcuts and
 * setSelectedIndex() all end in its currentChanged signal, which is passed on as clicked(). The
 * bar's height decides where the frame begins, and painting and clientArea() both work from that
 * one rectangle.
 */
#include "options/tabstrip.h"

#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

TabStrip::TabStrip(QWidget* parent)
    : QWidget(parent)
    , m_tabs(new QTabBar(this))
{
    m_tabs->setObjectName(QStringLiteral("TabStrip1Tabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(false);
    // An index of -1 means that no tab is current, which is no selection to announce.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0)
            Q_EMIT clicked();
    });
    setFocusProxy(m_tabs);

    // The keys of every tabbed dialog, wherever the focus is in this one: Ctrl+Tab and
    // Ctrl+PgDn to the next tab, with Shift or PgUp to the one before, round at either end.
    const auto bind = [this](QKeySequence keys, int step) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] { stepTab(step); });
    };
    bind(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    bind(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    // Shift+Tab can arrive as Backtab or as Tab with Shift, so both forms are bound.
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1);
    bind(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
}

void TabStrip::stepTab(int step)
{
    const int count = m_tabs->count();
    if (count == 0 || !isEnabled())
        return;
    // Adding count keeps the sum from going negative: with 3 tabs, stepping back from 0 gives (0 -
    // 1 + 3) % 3 = 2.
    m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
}

void TabStrip::addTab(const QString& caption)
{
    // The first tab becomes the selected one without that counting as a click.
    const QSignalBlocker blocker(m_tabs);
    m_tabs->addTab(caption);
    layoutTabs();
}

int TabStrip::selectedIndex() const
{
    // With no tab, currentIndex() is -1 and the result 0.
    return m_tabs->currentIndex() + 1;
}

void TabStrip::setSelectedIndex(int index)
{
    m_tabs->setCurrentIndex(index - 1);
}

QRect TabStrip::frameRect() const
{
    // The frame starts on the bar's last pixel row, so the tabs join it without a gap.
    const int top = m_tabs->height() - 1;
    return QRect(0, top, width(), height() - top);
}

QRect TabStrip::clientArea() const
{
    const int margin = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 1;
    // pos() is added because frameRect() is in the strip's own coordinates; a caller must ask
    // again after the strip moves or resizes.
    return frameRect().adjusted(margin, margin, -margin, -margin).translated(pos());
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.rect = frameRect();
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = m_tabs->size();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

void TabStrip::resizeEvent(QResizeEvent*)
{
    layoutTabs();
}

void TabStrip::layoutTabs()
{
    m_tabs->setGeometry(0, 0, width(), m_tabs->sizeHint().height());
}
