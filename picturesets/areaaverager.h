// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <vector>

// Shrinks a picture that arrives one row at a time, in the order its file stores the
// rows, by averaging the area of the source that each result pixel covers. Only one
// row of the source and two rows of sums are held. A side that is already smaller
// than the target keeps its length; the caller stretches the small result.
class AreaAverager {
public:
    AreaAverager(QSize source, QSize target, bool bottomUp);

    // The result's size: the target, or the source's side where that is shorter.
    QSize size() const { return {m_width, m_height}; }

    // Adds a whole row of source pixels (source().width() of them) and ends the row.
    void addRow(const QRgb *pixels);
    // Adds count pixels of one colour from column x of the row being built.
    void addRun(int x, int count, QRgb colour);
    // Ends the row being built; its pixels not added count as black.
    void endRow();

    bool isComplete() const { return m_finishedRows == m_height; }
    // The averaged picture, once every source row has ended.
    const QImage &result() const { return m_result; }

private:
    // The source columns that one result column covers, with the weights of the two
    // partly covered ends; the columns between have the full weight m_width.
    struct Span {
        int first;
        int last;
        std::uint32_t firstWeight;
        std::uint32_t lastWeight;
    };

    void addWeighted(int column, std::uint64_t weight, QRgb colour);
    void addToResultRows(std::int64_t top, std::int64_t bottom);
    void finishResultRow();

    const std::int64_t m_sourceWidth;
    const std::int64_t m_sourceHeight;
    const int m_width;
    const int m_height;
    const bool m_bottomUp;
    std::vector<Span> m_spans;
    // red, green and blue sums per result column: of the source row being built, and
    // of the result row it adds to (a source row that ends one result row starts the
    // next, so one result row is open at a time)
    std::vector<std::uint64_t> m_rowSums;
    std::vector<std::uint64_t> m_resultSums;
    std::int64_t m_sourceRow = 0;
    int m_finishedRows = 0;
    QImage m_result;
};
