// Requests to a real server on loopback.
#include "platform/Http.h"

#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace testing;
using support::TestServer;

// Each request gets its own client, so nothing carries over from an earlier one. The response is
// returned by value, as the call and the client end with this function.
HttpResponse Fetch(const HttpRequest& request) {
    Http http;
    const HttpCall call = http.Send(request);
    http.Wait(30);
    return call.Response();
}

TEST(Http, CarriesMethodHeadersAndBodyBothWays) {
    TestServer server({.Body = "fine", .Headers = {{"X-Client-Region", "DE"}}});
    for (const std::string method : {"GET", "POST", "DELETE"}) {
        const std::string body = method == "GET" ? "" : R"({"a":1})";
        // The header with an empty value must reach the server as well, not be dropped.
        const HttpResponse response =
            Fetch({server.Url("/b?c=d"), method, {{"x-api-key", "k"}, {"x-empty", ""}}, body});

        EXPECT_EQ(response.Result, HttpResult::Success);
        EXPECT_EQ(response.Body, "fine");
        // The server sends this name with capitals; it is looked up in lower case.
        EXPECT_EQ(response.Headers.at("x-client-region"), "DE");
        EXPECT_THAT(
            server.Requests().back(),
            FieldsAre(method, "/b?c=d", IsSupersetOf({Pair("x-api-key", "k"), Pair("x-empty", "")}), body));
    }
    EXPECT_EQ(Fetch({.Url = server.Url(), .KeepResponseBody = false}).Body, "");
}

TEST(Http, TellsAnErrorStatusFromAFailedConnection) {
    std::string url;
    {
        TestServer server({.Status = 429});
        // Kept beyond the block, where the server has ended and the address no longer answers.
        url = server.Url();
        EXPECT_THAT(Fetch({url}), FieldsAre(HttpResult::ProtocolError, 429, HasSubstr("429"), _, _));
    }
    for (const std::string& address : {url, std::string("file:///etc/passwd")}) {
        EXPECT_THAT(Fetch({address}), FieldsAre(HttpResult::ConnectionError, 0, Not(IsEmpty()), _, ""))
            << address;
    }
}

TEST(Http, WhatCannotBeSentFailsAtOnce) {
    Http http;
    // An address that is missing, and a header value whose line break would smuggle in a second
    // header. Both have their result right after Send, without a Wait.
    for (const HttpRequest& request :
         {HttpRequest{}, HttpRequest{.Url = "http://127.0.0.1:1/", .Headers = {{"a", "b\r\nHost: c"}}}}) {
        EXPECT_EQ(http.Send(request).Response().Result, HttpResult::ConnectionError);
    }
    EXPECT_FALSE(http.IsBusy());
}

TEST(Http, AServerThatNeverAnswersHoldsUpNothing) {
    TestServer silent({.IsSilent = true});
    TestServer working({});
    Http http;
    // Optional, so that the test can drop the call while it is still open.
    std::optional<HttpCall> patient = http.Send({silent.Url()});
    const HttpCall limited = http.Send({.Url = silent.Url(), .TimeoutSeconds = 0.05f});
    const HttpCall other = http.Send({working.Url()});
    // Each short wait moves all calls along, so the silent server must not hold up the other two.
    while (!limited.IsDone() || !other.IsDone()) {
        http.Wait(0.01f);
    }

    EXPECT_EQ(limited.Response().Result, HttpResult::ConnectionError);
    EXPECT_EQ(other.Response().Result, HttpResult::Success);
    EXPECT_FALSE(patient->IsDone());
    // Letting go of the last handle abandons the request; the next Pump clears it from the client.
    patient.reset();
    http.Pump();
    EXPECT_FALSE(http.IsBusy());
}

TEST(Http, ARedirectNeverTakesAKeyElsewhere) {
    TestServer elsewhere({.Body = "moved"});
    TestServer server({.Status = 302, .Headers = {{"Location", elsewhere.Url()}}});
    EXPECT_EQ(Fetch({server.Url()}).Body, "moved");
    // With a header of its own, the request is not sent on: the caller gets the 302 itself, and
    // the other server still counts only the first request.
    EXPECT_THAT(Fetch({.Url = server.Url(), .Headers = {{"x-api-key", "k"}}}),
                FieldsAre(HttpResult::ProtocolError, 302, _, _, _));
    EXPECT_THAT(elsewhere.Requests(), SizeIs(1));
}

} // namespace
} // namespace platform
