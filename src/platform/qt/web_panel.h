// The web panels of the Qt backend: a rich-text view that loads one page
// over HTTP or HTTPS, without scripts, cookies, cache or history.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QNetworkReply>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTextBrowser>
#include <QUrl>

class QNetworkAccessManager;
class QTimer;

// A page is fetched by Qt Network and shown by QTextBrowser, which runs no
// scripts. Only http and https addresses are fetched, redirects included;
// every request bypasses the cache and no cookie is kept; a load that has
// not finished after ten seconds is given up. Links open in the user's own
// browser. Pictures of the page are fetched the same way, a bounded number
// within a budget of decoded bytes; nothing is ever read from local files. The
// page is cut down to a bounded nesting and number of elements before it is
// laid out (bounded_html.h), so that no page can hold the window up.
class WebPanel : public QTextBrowser {
  Q_OBJECT

 public:
  static constexpr int kTimeoutMs = 10000;
  static constexpr qint64 kMaxPageBytes = 2 * 1024 * 1024;
  static constexpr qint64 kMaxImageBytes = 2 * 1024 * 1024;
  static constexpr int kMaxImages = 32;
  // All decoded pictures of one page together.
  static constexpr qint64 kMaxImageTotalBytes = 8 * 1024 * 1024;

  explicit WebPanel(QWidget* parent);
  ~WebPanel() override;

  // Starts loading the address; false (and nothing requested) for an address
  // that is not http or https.
  bool Navigate(const QString& address);
  // Loads the current address again from the server; false when there is none.
  bool Refresh();
  // True from Navigate or Refresh until the page has arrived or failed.
  bool Busy() const { return reply_ != nullptr; }
  // True unless the last load reached the server: before any load, and after
  // a load that failed on the way (no connection, no such host, time-out).
  bool Offline() const { return offline_; }
  // The title of the loaded page; empty while loading and after a failure.
  QString Title() const { return title_; }

 protected:
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  void Start();
  void Finish();
  void FetchImage(const QUrl& url);
  void DropImages();
  void ShowPage();
  static bool Allowed(const QUrl& url);
  QString Decode(const QByteArray& body, const QByteArray& contentType) const;

  QNetworkAccessManager* network_;
  QTimer* timeout_;
  QPointer<QNetworkReply> reply_;
  QUrl address_;
  QByteArray body_;
  QString html_;
  QString title_;
  bool offline_ = true;
  bool relayoutDue_ = false;
  QHash<QUrl, QImage> images_;
  QSet<QUrl> requested_;
  QSet<QNetworkReply*> imageReplies_;
  qint64 imageBytes_ = 0;  // decoded size of images_
};
