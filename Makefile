# Conveniences beside ./play and ./test.
.PHONY: play test bench fuzz format balance soak web
play:
	./play
test:
	./test
bench:
	./bench/run
fuzz:
	./scripts/fuzz.sh
# The browser game in build-web/site (docs/WEB.md); ./play --web serves it.
web:
	./scripts/web-build.sh
format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
# The bot: the balance report of both policies with charts, and the long crash hunt.
balance:
	./tools/bot/balance.sh
soak:
	./tools/bot/soak.sh
