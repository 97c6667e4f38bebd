// A web page cut down to what the rich-text layout can lay out quickly: the
// page's tags rebuilt with a limit on their nesting and their number.
#pragma once

#include <QString>

struct HtmlLimits {
  int maxDepth = 8;        // elements open inside one another
  int maxElements = 2000;  // elements in the whole page
};

// The page with every element beyond the limits dropped (its text stays, as
// plain text of the element around it), comments, scripts and unknown
// declarations removed, end tags that close nothing dropped, and the
// elements still open closed at the end. Cells, rows, list items, paragraphs
// and options close the open one of their kind, as HTML's implied end tags do.
QString BoundedHtml(const QString& html, const HtmlLimits& limits = {});
