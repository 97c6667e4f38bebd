// The tag-level rebuild of a web page within nesting and element limits.
#include "platform/qt/bounded_html.h"

#include <QStringList>
#include <QStringView>
#include <vector>

namespace {

// Elements that never hold content.
bool IsVoid(const QString& name) {
  static const QStringList kVoid = {QStringLiteral("area"),  QStringLiteral("base"),  QStringLiteral("br"),
                                    QStringLiteral("col"),   QStringLiteral("embed"), QStringLiteral("hr"),
                                    QStringLiteral("img"),   QStringLiteral("input"), QStringLiteral("link"),
                                    QStringLiteral("meta"),  QStringLiteral("param"), QStringLiteral("source"),
                                    QStringLiteral("track"), QStringLiteral("wbr")};
  return kVoid.contains(name);
}

// Elements whose content is not markup: skipped whole (script) or kept as text (style, title).
bool IsSkipped(const QString& name) {
  return name == QStringLiteral("script") || name == QStringLiteral("noscript") || name == QStringLiteral("iframe") ||
         name == QStringLiteral("object") || name == QStringLiteral("template");
}

// An open element of this name is closed by a new one of `name` when nothing
// of `scope` lies between them (the implied end tags of HTML).
bool ImpliedEnd(const QString& name, const QString& open, QStringList* scope) {
  if (name == QStringLiteral("td") || name == QStringLiteral("th")) {
    *scope = {QStringLiteral("tr"), QStringLiteral("table")};
    return open == QStringLiteral("td") || open == QStringLiteral("th");
  }
  if (name == QStringLiteral("tr")) {
    *scope = {QStringLiteral("table")};
    return open == QStringLiteral("tr");
  }
  if (name == QStringLiteral("li")) {
    *scope = {QStringLiteral("ul"), QStringLiteral("ol")};
    return open == QStringLiteral("li");
  }
  if (name == QStringLiteral("option")) {
    *scope = {QStringLiteral("select")};
    return open == QStringLiteral("option");
  }
  if (name == QStringLiteral("p")) {
    *scope = {QStringLiteral("div"), QStringLiteral("td"), QStringLiteral("th"), QStringLiteral("li"),
              QStringLiteral("table")};
    return open == QStringLiteral("p");
  }
  return false;
}

struct Open {
  QString name;
  bool kept;  // emitted (within the limits) or dropped
};

class Builder {
 public:
  explicit Builder(const HtmlLimits& limits) : limits_(limits) {}

  void Start(const QString& name, QStringView tag) {
    QStringList scope;
    // Close the element the new one ends implicitly.
    for (int i = static_cast<int>(open_.size()) - 1; i >= 0; --i) {
      const QString& o = open_[static_cast<size_t>(i)].name;
      if (ImpliedEnd(name, o, &scope)) {
        CloseTo(static_cast<size_t>(i));
        break;
      }
      if (scope.contains(o) || scope.isEmpty()) break;
    }
    bool fits = keptDepth_ < limits_.maxDepth && elements_ < limits_.maxElements;
    if (fits) {
      out_ += tag;
      ++elements_;
    }
    if (IsVoid(name)) return;
    open_.push_back({name, fits});
    if (fits) ++keptDepth_;
  }

  void End(const QString& name) {
    for (int i = static_cast<int>(open_.size()) - 1; i >= 0; --i) {
      if (open_[static_cast<size_t>(i)].name == name) {
        CloseTo(static_cast<size_t>(i));
        return;
      }
    }
    // An end tag that closes nothing is dropped.
  }

  void Text(QStringView text) { out_ += text; }

  QString Finish() {
    if (!open_.empty()) CloseTo(0);
    return out_;
  }

 private:
  // Closes open_[index] and everything opened after it.
  void CloseTo(size_t index) {
    while (open_.size() > index) {
      const Open& o = open_.back();
      if (o.kept) {
        out_ += QStringLiteral("</") + o.name + QLatin1Char('>');
        --keptDepth_;
      }
      open_.pop_back();
    }
  }

  HtmlLimits limits_;
  std::vector<Open> open_;
  int keptDepth_ = 0;
  int elements_ = 0;
  QString out_;
};

bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char(':'); }

// The end of the tag that starts at html[at] ('<'): the index after its '>',
// quotes respected; -1 when the page ends first.
qsizetype TagEnd(const QString& html, qsizetype at) {
  QChar quote;
  for (qsizetype i = at + 1; i < html.size(); ++i) {
    QChar c = html[i];
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
    } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      quote = c;
    } else if (c == QLatin1Char('>')) {
      return i + 1;
    }
  }
  return -1;
}

}  // namespace

QString BoundedHtml(const QString& html, const HtmlLimits& limits) {
  Builder b(limits);
  qsizetype i = 0;
  const qsizetype n = html.size();
  while (i < n) {
    qsizetype lt = html.indexOf(QLatin1Char('<'), i);
    if (lt < 0) {
      b.Text(QStringView(html).mid(i));
      break;
    }
    if (lt > i) b.Text(QStringView(html).mid(i, lt - i));
    if (html.mid(lt, 4) == QStringLiteral("<!--")) {
      qsizetype end = html.indexOf(QStringLiteral("-->"), lt + 4);
      i = end < 0 ? n : end + 3;
      continue;
    }
    bool closing = lt + 1 < n && html[lt + 1] == QLatin1Char('/');
    qsizetype nameStart = lt + (closing ? 2 : 1);
    qsizetype nameEnd = nameStart;
    while (nameEnd < n && IsNameChar(html[nameEnd])) ++nameEnd;
    if (nameEnd == nameStart) {
      // "<!DOCTYPE ...>", "<?xml ...?>" and the like are dropped; a lone "<" is text.
      if (lt + 1 < n && (html[lt + 1] == QLatin1Char('!') || html[lt + 1] == QLatin1Char('?'))) {
        qsizetype end = TagEnd(html, lt);
        i = end < 0 ? n : end;
      } else {
        b.Text(QStringLiteral("&lt;"));
        i = lt + 1;
      }
      continue;
    }
    qsizetype end = TagEnd(html, lt);
    if (end < 0) break;  // a tag cut off by the end of the page
    QString name = html.mid(nameStart, nameEnd - nameStart).toLower();
    if (closing) {
      b.End(name);
      i = end;
      continue;
    }
    if (IsSkipped(name)) {
      qsizetype close = html.indexOf(QStringLiteral("</") + name, end, Qt::CaseInsensitive);
      qsizetype after = close < 0 ? -1 : html.indexOf(QLatin1Char('>'), close);
      i = after < 0 ? n : after + 1;
      continue;
    }
    b.Start(name, QStringView(html).mid(lt, end - lt));
    i = end;
  }
  return b.Finish();
}
