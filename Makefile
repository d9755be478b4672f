# Conveniences beside ./play and ./test.
.PHONY: play test bench fuzz format balance soak
play:
	./play
test:
	./test
bench:
	./bench/run
fuzz:
	./scripts/fuzz.sh
format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
# The bot: the balance report of both policies with charts, and the long crash hunt.
balance:
	./tools/bot/balance.sh
soak:
	./tools/bot/soak.sh
