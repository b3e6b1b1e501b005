// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/clicktracker.h"

#include <QColor>
#include <QWidget>

#include <optional>

// A rectangular panel with an outer and an inner bevel and an optional centred
// caption. It takes every mouse press, so a click on a panel never reaches the
// panel beneath it; a press released inside it emits clicked().
class Panel : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Lowered };

    explicit Panel(QWidget *parent = nullptr);

    void setBevelOuter(Bevel bevel);
    Bevel bevelOuter() const { return m_bevelOuter; }
    void setBevelInner(Bevel bevel);
    Bevel bevelInner() const { return m_bevelInner; }

    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }

    void setColor(const QColor &color);
    QColor color() const;
    void setFontColor(const QColor &color);
    QColor fontColor() const;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Bevel m_bevelOuter = Bevel::Raised;
    Bevel m_bevelInner = Bevel::None;
    QString m_caption;
    // kept apart from the palette, which an application style sheet may set over
    std::optional<QColor> m_fontColor;
    ClickTracker m_clicks;
};
