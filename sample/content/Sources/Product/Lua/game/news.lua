return "news_none"
