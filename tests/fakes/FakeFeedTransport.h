/*
 * Holds feed requests open so that a test decides when and how each one ends. get() stores a
 * Request shared between the list the test sees and the Handle its caller owns. The flags in it
 * link the two sides: respond() and cancel() check them first, so between them they call done at
 * most once. A helper builds a feed body to answer with.
 */
#pragma once

#include "core/updates/FeedTransport.h"

#include <memory>
#include <vector>

namespace kestrune::test {

// A feed transport whose requests wait until the test answers them.
class FakeFeedTransport final : public kestrune::FeedTransport
{
public:
    struct Request
    {
        QUrl url;
        std::function<void(const FeedResponse &)> done;
        bool cancelled = false;
        bool abandoned = false; // its FeedRequest was destroyed
        bool answered = false;
    };

    std::unique_ptr<FeedRequest> get(const QUrl &url, std::function<void(const FeedResponse &)> done) override
    {
        auto request = std::make_shared<Request>();
        request->url = url;
        request->done = std::move(done);
        requests.push_back(request);
        return std::make_unique<Handle>(request);
    }

    // Answers a request as the network would, unless it was cancelled or dropped.
    void respond(size_t index, const FeedResponse &response)
    {
        // Indexes follow the order of the get() calls; at() throws if there was no such request.
        const auto request = requests.at(index);
        if (request->cancelled || request->abandoned || request->answered)
            return;
        // Set before the callback, so a cancel() from inside it does nothing.
        request->answered = true;
        request->done(response);
    }
    void respondWithBody(size_t index, const QByteArray &body) { respond(index, FeedResponse{false, {}, body}); }
    void respondWithError(size_t index, const QString &error) { respond(index, FeedResponse{false, error, {}}); }

    // Requests stay listed after they end, so an index keeps naming the same one.
    std::vector<std::shared_ptr<Request>> requests;

private:
    class Handle final : public FeedRequest
    {
    public:
        explicit Handle(std::shared_ptr<Request> request)
            : m_request(std::move(request))
        {
        }
        // Dropping the handle without cancel() ends the request silently: done is not called.
        ~Handle() override { m_request->abandoned = true; }
        void cancel() override
        {
            if (m_request->cancelled || m_request->answered)
                return;
            m_request->cancelled = true;
            // The callback runs inside cancel(), before it returns, and gets true as the
            // response's first value, where the respond helpers pass false.
            m_request->done(FeedResponse{true, {}, {}});
        }

    private:
        std::shared_ptr<Request> m_request;
    };
};

// An appcast with one item per version, in the order given.
inline QByteArray appcastWithVersions(const QStringList &versions)
{
    // An empty list still gives a channel with its title, just without items.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                     "<rss version=\"2.0\" xmlns:sparkle=\"https://kestrune.example/xml-namespaces/appcast\">\n"
                     "<channel><title>Kestrune</title>\n";
    for (const QString &v : versions)
        xml += "<item><title>Version " + v.toUtf8()
               + "</title>\n"
                 "  <sparkle:shortVersionString>"
               + v.toUtf8()
               + "</sparkle:shortVersionString>\n"
                 "  <enclosure url=\"https://kestrune.example/download/"
               + v.toUtf8()
               + "\" length=\"1\"/>\n"
                 "</item>\n";
    xml += "</channel></rss>\n";
    return xml;
}

} // namespace kestrune::test
