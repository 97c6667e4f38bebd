// The web panels: one page at a time fetched with Qt Network and shown as
// rich text, with no scripts, no cookies, no cache and a ten-second limit.
#include "platform/qt/web_panel.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTimer>

#include "platform/qt/bounded_html.h"

namespace {

// Takes no cookie and offers none: nothing of one visit is kept for the next.
class RefusingCookieJar : public QNetworkCookieJar {
 public:
  using QNetworkCookieJar::QNetworkCookieJar;
  // Both overrides matter: this one keeps stored cookies out of requests, while the next reports
  // every cookie a server sends as not accepted.
  QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
  bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

// Page and picture requests are both built here, so they follow one policy for cache, cookies and
// redirects.
QNetworkRequest FreshRequest(const QUrl& url) {
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  // With this policy Qt holds each redirect until redirectAllowed is emitted, so a reply that
  // never went through GuardRedirects would not get past its first redirect.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(5);
  request.setRawHeader("Cache-Control", "no-cache");
  request.setRawHeader("Pragma", "no-cache");
  return request;
}

// Redirects are followed only to http and https addresses.
void GuardRedirects(QNetworkReply* reply) {
  // The reply itself is the context object, so this connection survives the disconnect(this) calls
  // elsewhere and goes away with the reply.
  QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
    // A redirect target may be relative, and its scheme is known only after resolving it against
    // the address that sent it.
    QUrl resolved = reply->url().resolved(target);
    QString scheme = resolved.scheme().toLower();
    if (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"))
      emit reply->redirectAllowed();
    else
      reply->abort();
  });
}

// Did the failure happen before the server answered?
bool IsNetworkFailure(const QNetworkReply* reply) {
  // Without a response the attribute is an invalid QVariant, which toInt turns into 0; a 404 gives
  // 404 and so does not count as a network failure.
  return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 0;
}

}  // namespace

WebPanel::WebPanel(QWidget* parent)
    : QTextBrowser(parent), network_(new QNetworkAccessManager(this)), timeout_(new QTimer(this)) {
  // The access manager takes ownership of the jar.
  network_->setCookieJar(new RefusingCookieJar(network_));
  network_->setCache(nullptr);
  network_->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
  timeout_->setSingleShot(true);
  timeout_->setTimerType(Qt::PreciseTimer);
  timeout_->setInterval(kTimeoutMs);
  // The abort makes the reply emit finished, so a time-out ends in Finish like any other failure.
  connect(timeout_, &QTimer::timeout, this, [this] {
    if (reply_ != nullptr) reply_->abort();
  });
  // With links not opened by the browser itself, a click only emits anchorClicked, and the handler
  // below decides what happens.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  setSearchPaths({});
  setFrameShape(QFrame::NoFrame);
  setUndoRedoEnabled(false);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    QUrl target = address_.resolved(link);
    // Links with other schemes, such as mailto or file, are ignored.
    if (Allowed(target)) QDesktopServices::openUrl(target);
  });
  hide();
}

WebPanel::~WebPanel() {
  if (reply_ != nullptr) {
    // Disconnecting must come first: abort emits finished, which would otherwise run Finish on a
    // half-destroyed panel.
    reply_->disconnect(this);
    reply_->abort();
  }
  DropImages();
}

void WebPanel::DropImages() {
  const QSet<QNetworkReply*> replies = imageReplies_;
  imageReplies_.clear();
  for (QNetworkReply* r : replies) {
    r->disconnect(this);
    r->abort();
    r->deleteLater();
  }
  images_.clear();
  requested_.clear();
  imageBytes_ = 0;
}

bool WebPanel::Allowed(const QUrl& url) {
  // An address without a host, such as a relative one that was never resolved, is refused even
  // when it parses.
  if (!url.isValid() || url.host().isEmpty()) return false;
  QString scheme = url.scheme().toLower();
  return scheme == QStringLiteral("http") || scheme == QStringLiteral("https");
}

bool WebPanel::Navigate(const QString& address) {
  QUrl url(address, QUrl::StrictMode);
  if (!Allowed(url)) return false;
  // The address is stored before the outcome is known, so Refresh can retry a failed load. After a
  // success Finish replaces it with the final address, which Refresh then uses.
  address_ = url;
  Start();
  return true;
}

bool WebPanel::Refresh() {
  if (!address_.isValid()) return false;
  Start();
  return true;
}

// Replaces any load in progress and returns at once; the rest happens in the signal handlers. The
// page shown so far and its pictures stay until Finish.
void WebPanel::Start() {
  if (reply_ != nullptr) {
    QNetworkReply* old = reply_;
    // Clearing reply_ and disconnecting before the abort keeps the old reply from reaching Finish
    // and ending the new load.
    reply_ = nullptr;
    old->disconnect(this);
    old->abort();
    old->deleteLater();
  }
  title_.clear();
  body_.clear();
  QNetworkReply* reply = network_->get(FreshRequest(address_));
  reply_ = reply;
  GuardRedirects(reply);
  connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
    body_ += reply->readAll();
    // The limit is checked as data arrives, because a server need not announce a length. The abort
    // leads to Finish, where the error makes the load fail.
    if (body_.size() > kMaxPageBytes) reply->abort();
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply] {
    if (reply == reply_) Finish();
  });
  timeout_->start();
}

void WebPanel::Finish() {
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  timeout_->stop();
  if (reply->isOpen()) body_ += reply->readAll();
  int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  bool loaded =
      reply->error() == QNetworkReply::NoError && status >= 200 && status < 300 && body_.size() <= kMaxPageBytes;
  offline_ = !loaded && IsNetworkFailure(reply);
  DropImages();
  if (loaded) {
    // Relative links and pictures are taken from where the page really came from.
    address_ = reply->url();
    // Cut down to what lays out in milliseconds, whatever the server sent.
    html_ = BoundedHtml(Decode(body_, reply->rawHeader("Content-Type")));
  } else {
    html_.clear();
  }
  body_.clear();
  ShowPage();
  title_ = loaded ? documentTitle() : QString();
  reply->deleteLater();
}

void WebPanel::ShowPage() {
  // setHtml sends the view back to the top, which would disturb a reader each time pictures
  // arrive.
  int scroll = verticalScrollBar()->value();
  setHtml(html_);
  verticalScrollBar()->setValue(scroll);
}

// Called by the document while it lays out the page, so it cannot wait for the network. A picture
// not yet here gives an empty result and starts a fetch; the later ShowPage asks again and finds
// it in images_.
QVariant WebPanel::loadResource(int type, const QUrl& name) {
  // Only pictures, only from the web; never a local file.
  if (type != QTextDocument::ImageResource) return {};
  QUrl url = address_.resolved(name);
  auto it = images_.constFind(url);
  if (it != images_.constEnd()) return *it;
  if (Allowed(url)) FetchImage(url);
  return {};
}

void WebPanel::FetchImage(const QUrl& url) {
  if (requested_.contains(url) || requested_.size() >= kMaxImages) return;
  requested_.insert(url);
  QNetworkRequest request = FreshRequest(url);
  request.setTransferTimeout(kTimeoutMs);
  QNetworkReply* reply = network_->get(request);
  imageReplies_.insert(reply);
  GuardRedirects(reply);
  connect(reply, &QNetworkReply::readyRead, this, [reply] {
    if (reply->bytesAvailable() > kMaxImageBytes) reply->abort();
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
    imageReplies_.remove(reply);
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError || !requested_.contains(url)) return;
    // The size is read from the header first: a picture that would take the
    // decoded pictures of the page past their budget is not decoded at all.
    QByteArray bytes = reply->readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QSize size = reader.size();
    qint64 decoded = size.isValid() ? static_cast<qint64>(size.width()) * size.height() * 4 : -1;
    if (decoded < 0 || imageBytes_ + decoded > kMaxImageTotalBytes) return;
    QImage image;
    if (!reader.read(&image)) return;
    imageBytes_ += image.sizeInBytes();
    images_.insert(url, image);
    // One new layout for the pictures that arrive together.
    if (relayoutDue_) return;
    relayoutDue_ = true;
    QTimer::singleShot(0, this, [this] {
      relayoutDue_ = false;
      ShowPage();
    });
  });
}

// The charset comes from the HTTP header first, then from the first 4096 bytes of the page, where
// a meta tag would name it. Both are searched as Latin-1, which maps any byte to a character and
// cannot fail.
QString WebPanel::Decode(const QByteArray& body, const QByteArray& contentType) const {
  static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_:.\\-]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
  QByteArray name;
  QRegularExpressionMatch m = charset.match(QString::fromLatin1(contentType));
  if (!m.hasMatch()) m = charset.match(QString::fromLatin1(body.left(4096)));
  if (m.hasMatch()) name = m.captured(1).toLatin1();
  if (!name.isEmpty()) {
    QStringDecoder decoder(name.constData());
    // A name that Qt does not know falls through to the guess below.
    if (decoder.isValid()) return decoder.decode(body);
  }
  // No usable charset: UTF-8 when the bytes are UTF-8, else the Japanese
  // pages' usual Shift-JIS.
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(body);
  // The error state is known only after the whole body has been decoded.
  if (!utf8.hasError()) return text;
  QStringDecoder sjis("Shift_JIS");
  return sjis.decode(body);
}
