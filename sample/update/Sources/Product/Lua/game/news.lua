return "news_heroes"
