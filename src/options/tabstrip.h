#pragma once

#include <QWidget>

class QTabBar;

// A row of tabs over a framed area, without pages of its own: the form lays its pages over
// clientArea() and shows the one that belongs to the selected tab.
class TabStrip : public QWidget {
    Q_OBJECT

public:
    explicit TabStrip(QWidget* parent = nullptr);

    void addTab(const QString& caption);
    // 1 for the first tab.
    int selectedIndex() const;
    void setSelectedIndex(int index);
    // The area inside the frame, in the parent's coordinates.
    QRect clientArea() const;
    QTabBar* tabBar() const { return m_tabs; }

Q_SIGNALS:
    // The selected tab changed, by the mouse, the keyboard or the program.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect frameRect() const;
    void stepTab(int step);
    void layoutTabs();
    QTabBar* m_tabs;
};
