// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturesets/areaaverager.h"

#include <algorithm>

// Lengths are measured in units that make both sides whole numbers: along a side of
// n source pixels and m result pixels, a source pixel is m units long and a result
// pixel n units, so every overlap, and so every weight, is an integer.

AreaAverager::AreaAverager(QSize source, QSize target, bool bottomUp)
    : m_sourceWidth(source.width())
    , m_sourceHeight(source.height())
    , m_width(std::min(source.width(), target.width()))
    , m_height(std::min(source.height(), target.height()))
    , m_bottomUp(bottomUp)
    , m_rowSums(3 * static_cast<std::size_t>(m_width))
    , m_resultSums(3 * static_cast<std::size_t>(m_width))
    , m_result(m_width, m_height, QImage::Format_RGB32)
{
    m_spans.reserve(static_cast<std::size_t>(m_width));
    for (std::int64_t k = 0; k < m_width; ++k) {
        const std::int64_t start = k * m_sourceWidth;
        const std::int64_t end = start + m_sourceWidth;
        const auto first = static_cast<int>(start / m_width);
        const auto last = static_cast<int>((end - 1) / m_width);
        const auto firstWeight =
            static_cast<std::uint32_t>(std::min<std::int64_t>((first + 1) * m_width, end) - start);
        const auto lastWeight =
            last > first ? static_cast<std::uint32_t>(end - std::int64_t{last} * m_width) : 0U;
        m_spans.push_back({first, last, firstWeight, lastWeight});
    }
}

void AreaAverager::addRow(const QRgb *pixels)
{
    const auto fullWeight = static_cast<std::uint64_t>(m_width);
    for (int k = 0; k < m_width; ++k) {
        const Span &span = m_spans[static_cast<std::size_t>(k)];
        // the whole pixels between the ends: plain sums, weighted once
        std::uint32_t red = 0;
        std::uint32_t green = 0;
        std::uint32_t blue = 0;
        for (int i = span.first + 1; i < span.last; ++i) {
            const QRgb pixel = pixels[i];
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
        std::uint64_t *sums = &m_rowSums[3 * static_cast<std::size_t>(k)];
        sums[0] += red * fullWeight;
        sums[1] += green * fullWeight;
        sums[2] += blue * fullWeight;
        addWeighted(k, span.firstWeight, pixels[span.first]);
        if (span.lastWeight > 0)
            addWeighted(k, span.lastWeight, pixels[span.last]);
    }
    endRow();
}

void AreaAverager::addRun(int x, int count, QRgb colour)
{
    const std::int64_t from = std::max(x, 0);
    const std::int64_t to = std::min<std::int64_t>(std::int64_t{x} + count, m_sourceWidth);
    if (from >= to)
        return;
    const std::int64_t start = from * m_width;
    const std::int64_t end = to * m_width;
    const auto firstColumn = static_cast<int>(start / m_sourceWidth);
    const auto lastColumn = static_cast<int>((end - 1) / m_sourceWidth);
    for (int k = firstColumn; k <= lastColumn; ++k) {
        const std::int64_t columnStart = k * m_sourceWidth;
        const std::int64_t overlap =
            std::min(columnStart + m_sourceWidth, end) - std::max(columnStart, start);
        addWeighted(k, static_cast<std::uint64_t>(overlap), colour);
    }
}

void AreaAverager::addWeighted(int column, std::uint64_t weight, QRgb colour)
{
    std::uint64_t *sums = &m_rowSums[3 * static_cast<std::size_t>(column)];
    sums[0] += weight * qRed(colour);
    sums[1] += weight * qGreen(colour);
    sums[2] += weight * qBlue(colour);
}

void AreaAverager::endRow()
{
    if (m_sourceRow < m_sourceHeight) {
        const std::int64_t top = m_sourceRow * m_height;
        addToResultRows(top, top + m_height);
        ++m_sourceRow;
    }
    std::fill(m_rowSums.begin(), m_rowSums.end(), 0);
}

void AreaAverager::addToResultRows(std::int64_t top, std::int64_t bottom)
{
    while (top < bottom) {
        const std::int64_t rowEnd = (m_finishedRows + 1) * m_sourceHeight;
        const std::int64_t end = std::min(bottom, rowEnd);
        const auto weight = static_cast<std::uint64_t>(end - top);
        for (std::size_t i = 0; i < m_rowSums.size(); ++i)
            m_resultSums[i] += weight * m_rowSums[i];
        if (end == rowEnd)
            finishResultRow();
        top = end;
    }
}

void AreaAverager::finishResultRow()
{
    const auto total = static_cast<std::uint64_t>(m_sourceWidth * m_sourceHeight);
    const int y = m_bottomUp ? m_height - 1 - m_finishedRows : m_finishedRows;
    auto *line = reinterpret_cast<QRgb *>(m_result.scanLine(y));
    const auto average = [total](std::uint64_t sum) {
        return static_cast<int>((sum + total / 2) / total);
    };
    for (int k = 0; k < m_width; ++k) {
        const std::uint64_t *sums = &m_resultSums[3 * static_cast<std::size_t>(k)];
        line[k] = qRgb(average(sums[0]), average(sums[1]), average(sums[2]));
    }
    std::fill(m_resultSums.begin(), m_resultSums.end(), 0);
    ++m_finishedRows;
}
